#include "pages/RowGrid.h"

#include <QApplication>

namespace kinshade {

TRowGrid::TRowGrid(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextElideMode(Qt::ElideRight);
    setMouseTracking(true);
    setSelectionRectVisible(false);
    connect(this, &QListView::clicked, this, [this] {
        if (!quiet_) {
            emit RowPicked();
        }
    });
    SetActive(false);
}

void TRowGrid::SetActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    // Passive: the selected row looks like any other.
    QPalette colours = QApplication::palette(this);
    if (!active) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
            colours.setColor(group, QPalette::HighlightedText,
                             colours.color(group, QPalette::Text));
        }
    } else {
        // The active grid keeps its selection colours also while another control has the focus.
        colours.setColor(QPalette::Inactive, QPalette::Highlight,
                         colours.color(QPalette::Active, QPalette::Highlight));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         colours.color(QPalette::Active, QPalette::HighlightedText));
    }
    setPalette(colours);
    viewport()->update();
}

void TRowGrid::keyPressEvent(QKeyEvent* event) {
    const QPersistentModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    if (currentIndex() != before && SelectedRow() >= 0) {
        emit RowPicked();
    }
}

int TRowGrid::SelectedRow() const {
    if (selectionModel() == nullptr) {
        return -1;
    }
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    int top = -1;
    for (const QModelIndex& index : rows) {
        if (top < 0 || index.row() < top) {
            top = index.row();
        }
    }
    return top;
}

void TRowGrid::ClearSelection() {
    quiet_ = true;
    if (selectionModel() != nullptr) {
        selectionModel()->clear();
    }
    quiet_ = false;
}

}  // namespace kinshade
