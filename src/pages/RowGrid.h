#pragma once

#include <QListView>

namespace kinshade {

// A review grid: one column of rows, single selection, no editing, a hint with the full text of
// the row under the pointer. Passive, it does not show its selected row in the selection colours;
// active, it does.
class TRowGrid : public QListView {
    Q_OBJECT
public:
    explicit TRowGrid(QWidget* parent);

    void SetActive(bool active);
    bool IsActive() const { return active_; }
    // The top row of the selection, or -1 when no row is selected.
    int SelectedRow() const;
    // Drops the selection without counting as a click.
    void ClearSelection();

protected:
    void keyPressEvent(QKeyEvent* event) override;

signals:
    // A row was picked by the user, with the mouse or the keyboard.
    void RowPicked();

private:
    bool active_ = true;
    bool quiet_ = false;
};

}  // namespace kinshade
