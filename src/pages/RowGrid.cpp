#include "pages/RowGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

#include "pages/RowList.h"

namespace kinshade {

namespace {

QColor Blend(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

TRowGrid::TRowGrid(QWidget* parent) : QTreeView(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A flat list of rows alike in height: the view lays out a million of them quickly.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideRight);
    setMouseTracking(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(true);
    SetActive(false);
}

void TRowGrid::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    // Room for the usual texts of each column; the name gets what is left of a narrow list.
    const QFontMetrics metrics = fontMetrics();
    const int margin = metrics.horizontalAdvance(QLatin1Char('M')) * 2;
    header()->resizeSection(
        kNameColumn,
        metrics.horizontalAdvance(QStringLiteral("Abcdefgh, Abcdefghi  (1947-) [I123]")));
    header()->resizeSection(kDateColumn,
                            metrics.horizontalAdvance(QStringLiteral("m/d 12 MAR 1947")) + margin);
    header()->resizeSection(kDeathColumn,
                            metrics.horizontalAdvance(QStringLiteral("12 MAR 1947")) + margin);
    header()->resizeSection(kIdentifierColumn,
                            metrics.horizontalAdvance(QStringLiteral("I12345")) + margin);
    header()->resizeSection(
        kReasonColumn, metrics.horizontalAdvance(QStringLiteral("born 12 MAR 1947 (line 12345)")));
    setSortingEnabled(true);
    ResetSortIndicator();
}

void TRowGrid::ResetSortIndicator() {
    const QSignalBlocker quiet(header());
    header()->setSortIndicator(kNameColumn, Qt::AscendingOrder);
}

void TRowGrid::SetActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    QPalette colours = QApplication::palette(this);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        if (active) {
            // The active grid keeps its selection colours also while another control has the
            // focus.
            colours.setColor(group, QPalette::Highlight,
                             colours.color(QPalette::Active, QPalette::Highlight));
            colours.setColor(group, QPalette::HighlightedText,
                             colours.color(QPalette::Active, QPalette::HighlightedText));
        } else {
            // Passive: the rows stay marked (moved rows in their new list), yet the arrows do not
            // act on them.
            colours.setColor(group, QPalette::Highlight,
                             Blend(colours.color(group, QPalette::Base),
                                   colours.color(QPalette::Active, QPalette::Highlight), 0.3));
            colours.setColor(group, QPalette::HighlightedText,
                             colours.color(group, QPalette::Text));
        }
    }
    setPalette(colours);
    viewport()->update();
}

void TRowGrid::keyPressEvent(QKeyEvent* event) {
    const QPersistentModelIndex before = currentIndex();
    const QItemSelection selected =
        selectionModel() != nullptr ? selectionModel()->selection() : QItemSelection();
    QTreeView::keyPressEvent(event);
    const bool changed = currentIndex() != before ||
                         (selectionModel() != nullptr && selectionModel()->selection() != selected);
    if (changed && !quiet_ && SelectedRow() >= 0) {
        emit RowPicked();
    }
}

void TRowGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    if (!quiet_ && SelectedRow() >= 0) {
        emit RowPicked();
    }
}

std::vector<int> TRowGrid::SelectedRows() const {
    std::vector<int> rows;
    if (selectionModel() == nullptr) {
        return rows;
    }
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

int TRowGrid::SelectedRow() const {
    if (selectionModel() == nullptr) {
        return -1;
    }
    int top = -1;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (top < 0 || range.top() < top) {
            top = range.top();
        }
    }
    return top;
}

void TRowGrid::ClearSelection() {
    quiet_ = true;
    if (selectionModel() != nullptr) {
        selectionModel()->clearSelection();
    }
    quiet_ = false;
}

void TRowGrid::SelectRows(const std::vector<int>& rows) {
    if (selectionModel() == nullptr || model() == nullptr) {
        return;
    }
    quiet_ = true;
    // Runs of neighbouring rows make one range each.
    QItemSelection selection;
    const int last = model()->columnCount() - 1;
    for (size_t i = 0; i < rows.size();) {
        size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) {
            ++end;
        }
        selection.select(model()->index(rows[i], 0), model()->index(rows[end - 1], last));
        i = end;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!rows.empty()) {
        const QModelIndex first = model()->index(rows.front(), 0);
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        scrollTo(first);
    }
    quiet_ = false;
}

void TRowGrid::PlaceCurrent(int row) {
    if (selectionModel() == nullptr || model() == nullptr) {
        return;
    }
    const int count = model()->rowCount();
    if (count == 0) {
        return;
    }
    const QModelIndex index = model()->index(std::clamp(row, 0, count - 1), 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    scrollTo(index);
}

}  // namespace kinshade
