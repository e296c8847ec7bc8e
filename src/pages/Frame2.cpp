#include "pages/Frame2.h"

#include <QLabel>
#include <QPushButton>

#include "pages/Layout.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "ui/Dialogs.h"
#include "ui/DisplayText.h"
#include "ui/Messages.h"
#include "ui/help/HelpContext.h"
#include "wizard/WizardState.h"

namespace kinshade {

namespace {

TRowGrid* MakeGrid(QWidget* parent, const char* name, QRect geometry, TRowList* rows) {
    auto* grid = new TRowGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setModel(rows);
    Place(grid, geometry);
    return grid;
}

}  // namespace

TFrame2::TFrame2(TWizardState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), dialogs_(dialogs) {
    resize(kWidth, kHeight);
    SetHelpContext(this, kHelpReviewPage);
    BuildControls();
    ToLivingBut->setEnabled(false);
    ToOtherBut->setEnabled(false);
}

void TFrame2::BuildControls() {
    LivingList = new TRowList(this);
    OtherList = new TRowList(this);
    Label1 = MakeControl<QLabel>(this, "Label1", "Living Individuals", {8, 16, 102, 17});
    LivingListGrid = MakeGrid(this, "LivingListGrid", {8, 42, 250, 351}, LivingList);
    Label2 = MakeControl<QLabel>(this, "Label2", "Other Individuals", {328, 16, 102, 17});
    OtherListGrid = MakeGrid(this, "OtherListGrid", {328, 42, 250, 353}, OtherList);
    ToOtherBut = MakeControl<QPushButton>(this, "ToOtherBut", "->", {272, 136, 43, 25});
    ToLivingBut = MakeControl<QPushButton>(this, "ToLivingBut", "<-", {272, 224, 43, 25});
    setTabOrder(LivingListGrid, OtherListGrid);
    setTabOrder(OtherListGrid, ToOtherBut);
    setTabOrder(ToOtherBut, ToLivingBut);

    connect(LivingListGrid, &TRowGrid::RowPicked, this, &TFrame2::LivingListGridClick);
    connect(OtherListGrid, &TRowGrid::RowPicked, this, &TFrame2::OtherListGridClick);
    connect(ToOtherBut, &QPushButton::clicked, this, &TFrame2::ToOtherButClick);
    connect(ToLivingBut, &QPushButton::clicked, this, &TFrame2::ToLivingButClick);
}

void TFrame2::FillLists() {
    std::vector<TRow> living;
    std::vector<TRow> other;
    const auto& persons = state_.AllPersons;
    living.reserve(state_.LivingPersons.Count());
    other.reserve(persons.Count());
    std::string text;  // one buffer for every row's bytes
    for (size_t i = 0; i < persons.Slots(); ++i) {
        if (!persons.IsLive(i)) {
            continue;
        }
        const std::string& identifier = persons.Key(i);
        TPersData* record = persons.Object(i);
        record->ListIndex = static_cast<int32_t>(i);
        // "%s [%s]": the label, then the identifier in brackets.
        text.assign(record->Name);
        text += " [";
        text += identifier;
        text += ']';
        TRow row{DisplayText(text), record};
        (state_.LivingPersons.Contains(identifier) ? living : other).push_back(std::move(row));
    }
    LivingList->Assign(std::move(living));
    OtherList->Assign(std::move(other));
    for (TRowGrid* grid : {LivingListGrid, OtherListGrid}) {
        grid->ClearSelection();
        grid->SetActive(false);
        grid->scrollToTop();
    }
    ToLivingBut->setEnabled(false);
    ToOtherBut->setEnabled(false);
    ShowCounts();
}

void TFrame2::ShowCounts() {
    Label1->setText(QStringLiteral("Living Individuals (%1)").arg(LivingList->Count()));
    Label2->setText(QStringLiteral("Other Individuals (%1)").arg(OtherList->Count()));
    FitCaption(Label1);
    FitCaption(Label2);
}

void TFrame2::ReleaseRows() {
    LivingList->Clear();
    OtherList->Clear();
    for (TRowGrid* grid : {LivingListGrid, OtherListGrid}) {
        grid->ClearSelection();
        grid->SetActive(false);
    }
    ToLivingBut->setEnabled(false);
    ToOtherBut->setEnabled(false);
    ShowCounts();
}

void TFrame2::LivingListGridClick() {
    LivingListGrid->SetActive(true);
    ToOtherBut->setEnabled(true);
    ToLivingBut->setEnabled(false);
    OtherListGrid->SetActive(false);
}

void TFrame2::OtherListGridClick() {
    OtherListGrid->SetActive(true);
    ToLivingBut->setEnabled(true);
    ToOtherBut->setEnabled(false);
    LivingListGrid->SetActive(false);
}

bool TFrame2::MoveSelected(TRowGrid* fromGrid, TRowList* from, TRowList* to, QPushButton* button,
                           TPersData*& moved) {
    int row = fromGrid->SelectedRow();
    if (row < 0 || row >= from->Count()) {
        return false;
    }
    TRow taken = from->Take(row);
    fromGrid->ClearSelection();
    fromGrid->SetActive(false);
    moved = taken.Record;
    to->Add(std::move(taken));
    button->setEnabled(false);
    ShowCounts();
    update();
    return true;
}

void TFrame2::ToOtherButClick() {
    TPersData* record = nullptr;
    if (!MoveSelected(LivingListGrid, LivingList, OtherList, ToOtherBut, record)) {
        return;
    }
    const std::string& identifier = state_.AllPersons.Key(static_cast<size_t>(record->ListIndex));
    record->Reason = ReasonCode::Moved;
    if (!state_.LivingPersons.RemoveFirst(identifier)) {
        dialogs_.ShowMessage(LivingEntryNotFound(DisplayText(identifier)), MessageKind::Error,
                             kButtonOk, kHelpLivingEntryNotFound);
    }
}

void TFrame2::ToLivingButClick() {
    TPersData* record = nullptr;
    if (!MoveSelected(OtherListGrid, OtherList, LivingList, ToLivingBut, record)) {
        return;
    }
    auto position = static_cast<size_t>(record->ListIndex);
    record->Reason = ReasonCode::Moved;
    state_.LivingPersons.Append(state_.AllPersons.Key(position),
                                state_.AllPersons.Object(position));
}

}  // namespace kinshade
