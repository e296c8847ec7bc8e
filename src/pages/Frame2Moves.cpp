// The review page's moves between the lists and their undoing.
#include <QPushButton>
#include <string_view>

#include "pages/Frame2.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "pages/WizardState.h"
#include "ui/Dialogs.h"
#include "ui/DisplayText.h"
#include "ui/Messages.h"
#include "ui/help/HelpContext.h"

namespace kinshade {

namespace {

std::unordered_set<const TPersData*> SelectedRecords(const RowGrid& grid, const RowList& list) {
    std::unordered_set<const TPersData*> records;
    for (int row : grid.SelectedRows()) {
        if (row < list.ShownCount()) {
            records.insert(list.Shown(row).Record);
        }
    }
    return records;
}

// The records' positions in AllPersons, marked.
std::vector<bool> Marked(const std::unordered_set<const TPersData*>& records, size_t positions) {
    std::vector<bool> marked(positions);
    for (const TPersData* record : records) {
        if (static_cast<size_t>(record->ListIndex) < positions) {
            marked[static_cast<size_t>(record->ListIndex)] = true;
        }
    }
    return marked;
}

}  // namespace

void TFrame2::ToOtherButClick() {
    const int anchor = LivingListGrid->SelectedRow();
    MoveRecords(false, SelectedRecords(*LivingListGrid, *LivingList), anchor);
}

void TFrame2::ToLivingButClick() {
    const int anchor = OtherListGrid->SelectedRow();
    MoveRecords(true, SelectedRecords(*OtherListGrid, *OtherList), anchor);
}

void TFrame2::MoveCautionedButClick() {
    // Everyone with a sign of life is marked; only those in the other list move.
    std::unordered_set<const TPersData*> records;
    if (OtherList->CautionedCount() > 0) {
        for (const auto& [position, caution] : state_.Analysed().Cautions().All()) {
            if (position < table_->Rows.size() && table_->Rows[position].Cautioned) {
                records.insert(table_->Rows[position].Record);
            }
        }
    }
    const QModelIndex current = OtherListGrid->currentIndex();
    MoveRecords(true, records, current.isValid() ? current.row() : 0);
}

void TFrame2::MoveRecords(bool toLiving, const std::unordered_set<const TPersData*>& records,
                          int anchorRow) {
    if (records.empty() || !table_) {
        return;
    }
    RowList* from = toLiving ? OtherList : LivingList;
    RowList* to = toLiving ? LivingList : OtherList;
    RowGrid* fromGrid = toLiving ? OtherListGrid : LivingListGrid;
    // The selections go first: carried through the change row by row, a large one costs more
    // than the move.
    LivingListGrid->ClearSelection();
    OtherListGrid->ClearSelection();
    std::vector<uint32_t> positions = from->Take(Marked(records, table_->Rows.size()));
    if (positions.empty()) {
        return;
    }
    ReviewMove move{toLiving, {}};
    move.People.reserve(positions.size());
    std::vector<std::string_view> notFound;
    std::vector<bool> moved(table_->Rows.size());
    // Records that share an identifier share its living entry: moved together, they free it once.
    std::unordered_set<std::string_view> freed;
    for (uint32_t position : positions) {
        TPersData* record = table_->Rows[position].Record;
        std::string_view identifier = state_.Analysed().AllPersons().Key(position);
        MovedPerson person{record, table_->Moved[position] != 0, false};
        table_->Moved[position] = 1;
        moved[position] = true;
        if (toLiving) {
            state_.Job->LivingPersonsToMove().Append(
                identifier, state_.Analysed().AllPersons().Object(position));
            person.EntryChanged = true;
        } else if (state_.Job->LivingPersonsToMove().RemoveFirst(identifier)) {
            person.EntryChanged = true;
            freed.insert(identifier);
        } else if (!freed.contains(identifier)) {
            notFound.push_back(identifier);
        }
        move.People.push_back(person);
    }
    to->Add(std::move(positions));
    moves_.push_back(std::move(move));
    // The keyboard goes on in the list the rows left, from where they were.
    fromGrid->PlaceCurrent(anchorRow);
    fromGrid->setFocus();
    Settle(toLiving ? LivingListGrid : OtherListGrid, moved);
    for (std::string_view identifier : notFound) {
        dialogs_.ShowMessage(LivingEntryNotFound(DisplayText(identifier)), MessageKind::Error,
                             kButtonOk, kHelpLivingEntryNotFound);
    }
}

void TFrame2::UndoButClick() {
    if (moves_.empty()) {
        return;
    }
    const ReviewMove move = std::move(moves_.back());
    moves_.pop_back();
    RowList* now = move.ToLiving ? LivingList : OtherList;
    RowList* back = move.ToLiving ? OtherList : LivingList;
    RowGrid* backGrid = move.ToLiving ? OtherListGrid : LivingListGrid;
    std::vector<bool> marked(table_->Rows.size());
    for (const MovedPerson& person : move.People) {
        marked[static_cast<size_t>(person.Record->ListIndex)] = true;
    }
    LivingListGrid->ClearSelection();
    OtherListGrid->ClearSelection();
    std::vector<uint32_t> positions = now->Take(marked);
    for (auto person = move.People.rbegin(); person != move.People.rend(); ++person) {
        const auto position = static_cast<size_t>(person->Record->ListIndex);
        table_->Moved[position] = person->WasMoved ? 1 : 0;
        if (!person->EntryChanged) {
            continue;
        }
        std::string_view identifier = state_.Analysed().AllPersons().Key(position);
        if (move.ToLiving) {
            state_.Job->LivingPersonsToMove().RemoveFirst(identifier);
        } else {
            state_.Job->LivingPersonsToMove().Append(
                identifier, state_.Analysed().AllPersons().Object(position));
        }
    }
    back->Add(std::move(positions));
    const bool fromButton = UndoBut->hasFocus();
    Settle(backGrid, marked);
    if (fromButton && !UndoBut->isEnabled()) {
        backGrid->setFocus();
    }
}

void TFrame2::Settle(RowGrid* landed, const std::vector<bool>& marked) {
    const bool living = landed == LivingListGrid;
    const RowList& list = living ? *LivingList : *OtherList;
    (living ? OtherListGrid : LivingListGrid)->SetActive(false);
    landed->SelectRows(list.ShownRowsOf(marked));
    // The rows moved stay picked: the arrow back takes them on.
    landed->SetActive(true);
    const bool picked = landed->SelectedRow() >= 0;
    ToOtherBut->setEnabled(living && picked);
    ToLivingBut->setEnabled(!living && picked);
    ShowCounts();
    // Who is named where depends on who is withheld, and whose notes are published: the file is
    // read again, with its progress shown on a large one.
    FindMentionsAgain();
    ShowWarnings();
    FollowInDetails(landed);
}

}  // namespace kinshade
