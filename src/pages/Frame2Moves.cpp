// The review page's moves between the lists and their undoing.
#include <QPushButton>
#include <string_view>

#include "pages/Frame2.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "ui/Dialogs.h"
#include "ui/DisplayText.h"
#include "ui/Messages.h"
#include "ui/help/HelpContext.h"
#include "wizard/WizardState.h"

namespace kinshade {

namespace {

std::unordered_set<const TPersData*> SelectedRecords(const TRowGrid& grid, const TRowList& list) {
    std::unordered_set<const TPersData*> records;
    for (int row : grid.SelectedRows()) {
        if (row < list.ShownCount()) {
            records.insert(list.Shown(row).Record);
        }
    }
    return records;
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
    std::unordered_set<const TPersData*> records;
    for (int i = 0; i < OtherList->Count(); ++i) {
        if (OtherList->At(i).Cautioned) {
            records.insert(OtherList->At(i).Record);
        }
    }
    const QModelIndex current = OtherListGrid->currentIndex();
    MoveRecords(true, records, current.isValid() ? current.row() : 0);
}

void TFrame2::MoveRecords(bool toLiving, const std::unordered_set<const TPersData*>& records,
                          int anchorRow) {
    if (records.empty()) {
        return;
    }
    TRowList* from = toLiving ? OtherList : LivingList;
    TRowList* to = toLiving ? LivingList : OtherList;
    TRowGrid* fromGrid = toLiving ? OtherListGrid : LivingListGrid;
    // The selections go first: carried through the change row by row, a large one costs more
    // than the move.
    LivingListGrid->ClearSelection();
    OtherListGrid->ClearSelection();
    std::vector<TRow> rows = from->TakeRecords(records);
    TMove move{toLiving, {}};
    move.People.reserve(rows.size());
    std::vector<std::string_view> notFound;
    // Records that share an identifier share its living entry: moved together, they free it once.
    std::unordered_set<std::string_view> freed;
    for (const TRow& row : rows) {
        TPersData* record = row.Record;
        const auto position = static_cast<size_t>(record->ListIndex);
        const std::string& identifier = state_.AllPersons.Key(position);
        TMovedPerson person{record, record->Reason, false};
        record->Reason = ReasonCode::Moved;
        if (toLiving) {
            state_.LivingPersons.Append(identifier, state_.AllPersons.Object(position));
            person.EntryChanged = true;
        } else if (state_.LivingPersons.RemoveFirst(identifier)) {
            person.EntryChanged = true;
            freed.insert(identifier);
        } else if (!freed.contains(identifier)) {
            notFound.push_back(identifier);
        }
        move.People.push_back(person);
    }
    to->AddRows(std::move(rows));
    moves_.push_back(std::move(move));
    // The keyboard goes on in the list the rows left, from where they were.
    fromGrid->PlaceCurrent(anchorRow);
    fromGrid->setFocus();
    Settle(toLiving ? LivingListGrid : OtherListGrid, records);
    for (std::string_view identifier : notFound) {
        dialogs_.ShowMessage(LivingEntryNotFound(DisplayText(identifier)), MessageKind::Error,
                             kButtonOk, kHelpLivingEntryNotFound);
    }
}

void TFrame2::UndoButClick() {
    if (moves_.empty()) {
        return;
    }
    const TMove move = std::move(moves_.back());
    moves_.pop_back();
    TRowList* now = move.ToLiving ? LivingList : OtherList;
    TRowList* back = move.ToLiving ? OtherList : LivingList;
    TRowGrid* backGrid = move.ToLiving ? OtherListGrid : LivingListGrid;
    std::unordered_set<const TPersData*> records;
    for (const TMovedPerson& person : move.People) {
        records.insert(person.Record);
    }
    LivingListGrid->ClearSelection();
    OtherListGrid->ClearSelection();
    std::vector<TRow> rows = now->TakeRecords(records);
    for (auto person = move.People.rbegin(); person != move.People.rend(); ++person) {
        person->Record->Reason = person->Reason;
        if (!person->EntryChanged) {
            continue;
        }
        const auto position = static_cast<size_t>(person->Record->ListIndex);
        const std::string& identifier = state_.AllPersons.Key(position);
        if (move.ToLiving) {
            state_.LivingPersons.RemoveFirst(identifier);
        } else {
            state_.LivingPersons.Append(identifier, state_.AllPersons.Object(position));
        }
    }
    back->AddRows(std::move(rows));
    const bool fromButton = UndoBut->hasFocus();
    Settle(backGrid, records);
    if (fromButton && !UndoBut->isEnabled()) {
        backGrid->setFocus();
    }
}

void TFrame2::Settle(TRowGrid* landed, const std::unordered_set<const TPersData*>& records) {
    LivingListGrid->SetActive(false);
    OtherListGrid->SetActive(false);
    ToOtherBut->setEnabled(false);
    ToLivingBut->setEnabled(false);
    const TRowList& list = landed == LivingListGrid ? *LivingList : *OtherList;
    landed->SelectRows(list.ShownRowsOf(records));
    ShowCounts();
    FollowInDetails(landed);
}

}  // namespace kinshade
