#pragma once

#include <QTreeView>
#include <vector>

namespace kinshade {

// A review grid: the columns of a review list, rows picked one or several at a time, sorted by
// the column whose heading is clicked, no editing, a hint with the full text of the row under the
// pointer. Active, it shows its selected rows in the selection colours; passive, in a pale shade
// of them.
class TRowGrid : public QTreeView {
    Q_OBJECT
public:
    explicit TRowGrid(QWidget* parent);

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

signals:
    // Rows were picked by the user, with the mouse or the keyboard.
    void RowPicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool active_ = true;
    bool quiet_ = false;
};

}  // namespace kinshade
