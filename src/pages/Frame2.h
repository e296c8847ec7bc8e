#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace kinshade {

class Dialogs;
class TRowGrid;
class TRowList;
class TPersData;
class TWizardState;

// The review page: the individuals judged living on the left, all others on the right, and two
// arrow buttons that move the selected individual across. Every move changes LivingPersons at once.
class TFrame2 : public QWidget {
    Q_OBJECT
public:
    // Builds the page, empty, as a child of parent.
    TFrame2(TWizardState& state, Dialogs& dialogs, QWidget* parent);

    static constexpr int kWidth = 585;
    static constexpr int kHeight = 424;

    // Rebuilds both lists from AllPersons and LivingPersons.
    void FillLists();
    // Writes the two headings with the row counts.
    void ShowCounts();
    // Empties both lists: the records they refer to are about to be released.
    void ReleaseRows();

    void LivingListGridClick();
    void OtherListGridClick();
    void ToOtherButClick();
    void ToLivingButClick();

    QLabel* Label1;
    TRowGrid* LivingListGrid;
    QLabel* Label2;
    TRowGrid* OtherListGrid;
    QPushButton* ToOtherBut;
    QPushButton* ToLivingBut;

    // The rows of the two grids.
    TRowList* LivingList;
    TRowList* OtherList;

private:
    void BuildControls();
    // Takes the selected row of one list into the other and tells whose it was; false when no row
    // is selected.
    bool MoveSelected(TRowGrid* fromGrid, TRowList* from, TRowList* to, QPushButton* button,
                      TPersData*& moved);

    TWizardState& state_;
    Dialogs& dialogs_;
};

}  // namespace kinshade
