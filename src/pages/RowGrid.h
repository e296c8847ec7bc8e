#pragma once

#include <QTreeView>
#include <array>
#include <vector>

#include "pages/RowTable.h"

namespace kinshade {

// A review grid: the columns of a review list, rows picked one or several at a time, sorted by
// the column whose heading is clicked, no editing, a hint with the full text of the row under the
// pointer. Active, it shows its selected rows in the selection colours; passive, in a pale shade
// of them, both taken from the desktop's palette. The columns share the grid's width, each
// between the room its usual texts need and the least that still says something, so that every
// column shows without scrolling sideways, until the user sizes one.
class RowGrid : public QTreeView {
    Q_OBJECT
public:
    explicit RowGrid(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    // The top row of the selection, or -1 when no row is selected.
    int SelectedRow() const;
    // The selected rows, top to bottom.
    std::vector<int> SelectedRows() const;
    // Drops the selection without counting as a pick.
    void ClearSelection();
    // Selects the rows and makes the first one current, without counting as a pick.
    void SelectRows(const std::vector<int>& rows);
    // Makes the row (or the last one, when fewer are left) current without selecting it, so that
    // the keyboard goes on from there.
    void PlaceCurrent(int row);
    // Back to the default order of the rows, without sorting them: the list itself is.
    void ResetSortIndicator();
    // The width that shows every column in full, frame and scroll bar included.
    int FullWidth() const;

signals:
    // Rows were picked by the user, with the mouse or the keyboard.
    void RowPicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The widths each column wants and the least it gets, from the font.
    void MeasureColumns();
    void FitColumns();
    void ApplyPalette();

    bool active_ = true;
    bool quiet_ = false;
    std::array<int, kColumnCount> wanted_{};
    std::array<int, kColumnCount> least_{};
    bool fitting_ = false;
    bool userSized_ = false;
};

}  // namespace kinshade
