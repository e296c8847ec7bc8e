#include "pages/RowGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "pages/RowList.h"
#include "ui/Translate.h"

namespace kinshade {

namespace {

QColor Blend(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

}  // namespace

RowGrid::RowGrid(QWidget* parent) : QTreeView(parent) {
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
    header()->setStretchLastSection(false);
    header()->setTextElideMode(Qt::ElideRight);
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        // A heading dragged by the user: the widths stay the user's.
        if (!fitting_ && QApplication::mouseButtons() != Qt::NoButton) {
            userSized_ = true;
        }
    });
    SetActive(false);
}

void RowGrid::setModel(QAbstractItemModel* model) {
    QTreeView::setModel(model);
    if (model != nullptr) {
        connect(model, &QAbstractItemModel::modelReset, this, &RowGrid::FitColumns);
    }
    MeasureColumns();
    FitColumns();
    setSortingEnabled(true);
    ResetSortIndicator();
}

void RowGrid::MeasureColumns() {
    const QFontMetrics metrics = fontMetrics();
    const QFontMetrics headings(header()->font());
    auto advance = [&metrics](const QString& text) { return metrics.horizontalAdvance(text); };
    // The reasons as the user's language words them.
    const QString reasonWide = CoreWords("married or divorced ") + QStringLiteral("12 MAR 1947");
    const QString reasonNarrow = CoreWords("born ") + QStringLiteral("1947");
    // The cell's padding (as the item delegate leaves it), and in a heading room for the sort
    // arrow too.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 2);
    const int arrow = style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header()) + margin;
    const int mark =
        iconSize().isValid() ? iconSize().width() : style()->pixelMetric(QStyle::PM_SmallIconSize);
    auto heading = [&](int column) {
        return headings.horizontalAdvance(
                   model() != nullptr ? model()->headerData(column, Qt::Horizontal).toString()
                                      : QString()) +
               arrow;
    };
    wanted_ = {advance(QStringLiteral("Maximilian Alexander Smith-Jones")) + mark + margin,
               advance(QStringLiteral("12 MAR 1947")) + margin,
               advance(QStringLiteral("12 MAR 1947")) + margin,
               advance(QStringLiteral("I123456")) + margin, advance(reasonWide) + margin};
    // A date in full matters more than the end of a long name.
    least_ = {advance(QStringLiteral("Maximilian")) + mark + margin,
              advance(QStringLiteral("12 MAR 1947")) + margin,
              advance(QStringLiteral("12 MAR 1947")) + margin,
              advance(QStringLiteral("I12345")) + margin, advance(reasonNarrow) + margin};
    for (int column = 0; column < static_cast<int>(wanted_.size()); ++column) {
        const auto at = static_cast<size_t>(column);
        wanted_[at] = std::max(wanted_[at], heading(column));
    }
}

int RowGrid::FullWidth() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int wanted : wanted_) {
        width += wanted;
    }
    return width;
}

void RowGrid::FitColumns() {
    if (userSized_ || model() == nullptr) {
        return;
    }
    const int room = viewport()->width();
    std::array<int, kColumnCount> width = least_;
    int left = room;
    for (int least : least_) {
        left -= least;
    }
    if (left < 0) {
        // Less room than every column's least: each gives up its share, so that all stay in sight.
        const int total = room - left;
        for (int& column : width) {
            column = std::max(1, column * room / std::max(1, total));
        }
    } else {
        // Above the least, the room goes to the columns in the order they matter: the name, the
        // dates, the reason, the identifier; what none wants goes to the name and the reason.
        for (size_t column :
             {kNameColumn, kDateColumn, kDeathColumn, kReasonColumn, kIdentifierColumn}) {
            const int more = std::min(left, wanted_[column] - width[column]);
            width[column] += more;
            left -= more;
        }
        width[kNameColumn] += left - left * 2 / 5;
        width[kReasonColumn] += left * 2 / 5;
    }
    fitting_ = true;
    for (size_t column = 0; column < width.size(); ++column) {
        header()->resizeSection(static_cast<int>(column), width[column]);
    }
    fitting_ = false;
}

bool RowGrid::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize) {
        FitColumns();
    }
    return QTreeView::viewportEvent(event);
}

void RowGrid::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        MeasureColumns();
        FitColumns();
    }
}

bool RowGrid::event(QEvent* event) {
    const bool handled = QTreeView::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange) {
        ApplyPalette();  // the desktop switched from a light theme to a dark one, or back
    }
    return handled;
}

void RowGrid::ResetSortIndicator() {
    const QSignalBlocker quiet(header());
    header()->setSortIndicator(kNameColumn, Qt::AscendingOrder);
}

void RowGrid::SetActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    ApplyPalette();
}

void RowGrid::ApplyPalette() {
    // Only the selection's colours are the grid's own: all else follows the desktop's palette.
    QPalette colours = QApplication::palette(this);
    colours.setResolveMask(0);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        if (active_) {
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

void RowGrid::keyPressEvent(QKeyEvent* event) {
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

void RowGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);
    if (!quiet_ && SelectedRow() >= 0) {
        emit RowPicked();
    }
}

std::vector<int> RowGrid::SelectedRows() const {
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

int RowGrid::SelectedRow() const {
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

void RowGrid::ClearSelection() {
    quiet_ = true;
    if (selectionModel() != nullptr) {
        selectionModel()->clearSelection();
    }
    quiet_ = false;
}

void RowGrid::SelectRows(const std::vector<int>& rows) {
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

void RowGrid::PlaceCurrent(int row) {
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
