#pragma once

#include <QWidget>
#include <memory>
#include <unordered_set>
#include <vector>

#include "pages/ReviewMoves.h"
#include "pages/WarningsPanel.h"
#include "passes/MentionPass.h"
#include "passes/Progress.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace kinshade {

class Dialogs;
class DetailsPanel;
class TextOrder;
struct RowTable;
struct ReviewRows;
class RowGrid;
class RowList;
class TPersData;
class WarningsPanel;
class TWizardState;

// The review page: the individuals judged living on the left, all others on the right, a search
// box above that filters both, the details of the chosen person below them and the warnings at
// the foot. The arrow buttons move the selected individuals across; every move changes
// LivingPersons at once and can be undone ("Undo", Ctrl+Z). The page lays itself out in whatever
// room its parent gives it, kWidth by kHeight at least.
//
// Tab order inside the page: SearchBox, LivingListGrid, OtherListGrid, ToOtherBut, ToLivingBut,
// UndoBut, MoveCautionedBut, Details, Warnings->Toggle, Warnings->List.
class TFrame2 : public QWidget {
    Q_OBJECT
public:
    // Builds the page, empty, as a child of parent.
    TFrame2(TWizardState& state, Dialogs& dialogs, QWidget* parent);
    ~TFrame2() override;

    static constexpr int kWidth = 585;
    static constexpr int kHeight = 424;

    // Rebuilds both lists from AllPersons and LivingPersons, in the default order, with the search
    // emptied, the moves forgotten and the warnings of the analysis shown. The rows prepared by
    // PrepareLists are put in at once; without them they are prepared first.
    void FillLists();
    // Prepares the rows of both lists and their sort keys, touching no control: it runs at the
    // end of the analysis, on the pass's thread, so that FillLists only puts them in.
    void PrepareLists(ProgressObserver* progress);
    // Writes the two headings with the row counts: "Living Individuals (120)", while searching
    // "Living Individuals (3 of 120)", and for the other list how many may be living,
    // "Other Individuals (132, 9 may be living)".
    void ShowCounts();
    // Empties both lists and forgets the moves: the records they refer to are about to be
    // released.
    void ReleaseRows();
    // True after a move since the last FillLists, unless Undo took back every move since: the
    // lists then differ from what the analysis found, and analysing again would lose that.
    bool HasUnwrittenMoves() const { return !moves_.empty(); }

    void LivingListGridClick();
    void OtherListGridClick();
    // The arrows: move the selected rows of one list into the other.
    void ToOtherButClick();
    void ToLivingButClick();
    // Moves everyone in the other list who may be living into the living list, as one move.
    void MoveCautionedButClick();
    // Takes back the last move.
    void UndoButClick();

    // The search typed is applied a moment after the last key; this applies it now and waits
    // until both lists show its rows (tests, timings).
    void FinishSearch();
    // True while a search or an order asked for is still being worked out.
    bool Rearranging() const;

    // Room for every column of both lists.
    QSize sizeHint() const override;

    // The moves since FillLists that still hold: each person moved, where they are now, once,
    // in the order they were first moved (those moved back where they started left out).
    std::vector<KeptMove> KeptMoves() const;
    // Makes these moves again after a new analysis (one move into each list, which Undo takes
    // back). Hands back those that could not be made: people no longer in the file.
    std::vector<KeptMove> ReapplyMoves(const std::vector<KeptMove>& moves);

    QLineEdit* SearchBox;
    QLabel* Label1;
    RowGrid* LivingListGrid;
    QLabel* Label2;
    RowGrid* OtherListGrid;
    QPushButton* ToOtherBut;
    QPushButton* ToLivingBut;
    QPushButton* UndoBut;
    QPushButton* MoveCautionedBut;
    DetailsPanel* Details;
    WarningsPanel* Warnings;

    // The rows of the two grids.
    RowList* LivingList;
    RowList* OtherList;

private:
    void BuildControls();
    void LayOut();
    void ApplySearch();
    // A search or an order now shows in the grid's list: the details follow only a person still
    // shown, and the current row stays in view.
    void Rearranged(RowGrid* grid);
    // Shows the current row of the grid in the details panel, which follows that grid from now.
    void FollowInDetails(RowGrid* grid);
    // Moves the rows of the records out of one list; anchorRow is where the keyboard goes on in
    // the list they left.
    void MoveRecords(bool toLiving, const std::unordered_set<const TPersData*>& records,
                     int anchorRow);
    // After a move or its undoing: the rows selected where they are now, in the grid picked, so
    // that they can be moved on, and shown in the details.
    void Settle(RowGrid* landed, const std::vector<bool>& marked);
    // Finds again where published notes name the living as the lists now stand (one more read of
    // the file), and shows it in the warnings and the details.
    void FindMentions();
    // FindMentions after a move, on a worker thread under the wizard's progress where there is one.
    void FindMentionsAgain();
    void ShowWarnings();

    TWizardState& state_;
    Dialogs& dialogs_;
    std::vector<ReviewMove> moves_;  // since FillLists, for Undo
    RowGrid* detailsGrid_ = nullptr;
    std::unique_ptr<TextOrder> textOrder_;
    std::shared_ptr<RowTable> table_;       // the rows both lists show
    std::unique_ptr<ReviewRows> prepared_;  // by PrepareLists, for FillLists
    std::vector<SharedIdentifier> shared_;  // for the warnings
    // Where published notes name the living, or why they could not be looked for.
    std::vector<Mention> mentions_;
    MentionsByPerson mentionIndex_;
    QString mentionsError_;
    bool mentionsFound_ = false;  // by PrepareLists, for FillLists
    QTimer* searchDelay_;
};

}  // namespace kinshade
