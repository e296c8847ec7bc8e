/*
 * Builds the review page, where the living and the other individuals stand in two lists that can
 * be searched and whose persons can be moved across. PrepareLists gathers rows and mentions ahead
 * of time, FillLists hands them to the two list models and resets the page, and ReleaseRows lets
 * go of them. Both models work on one shared row table, while detailsGrid_ remembers which grid
 * the details panel follows. Clicks, typing and the models' Rearranged signal run through
 * ShowCounts and FollowInDetails, which bring headings, buttons and details back in line with the
 * lists.
 */
#include "pages/Frame2.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "pages/DetailsPanel.h"
#include "pages/ReviewRows.h"
#include "pages/ReviewWords.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "pages/TextOrder.h"
#include "pages/WarningsPanel.h"
#include "pages/WizardState.h"
#include "platform/Error.h"
#include "ui/CharacterSets.h"
#include "ui/DisplayText.h"
#include "ui/Translate.h"
#include "ui/help/HelpContext.h"

namespace kinshade {

namespace {

// Long enough to type a name without the lists changing under every key.
constexpr int kSearchDelayMs = 200;

// Enter in the search box searches at once, and goes no further: it is no "Finish".
class SearchEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The base class goes first because it emits returnPressed, which starts the search. It can
    // leave the Enter event ignored, so accepting has to come after it; otherwise the key would
    // travel on to the parent.
    void keyPressEvent(QKeyEvent* event) override {
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
        }
    }
};

// Kinshade::tr translates the caption at run time, so callers wrap the literal in
// QT_TRANSLATE_NOOP for the translation tools to find it. The object name stays untranslated, and
// the parent owns the control.
template <class Control>
Control* Make(QWidget* parent, const char* name, const char* caption) {
    auto* control = new Control(Kinshade::tr(caption), parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// The model is set here, before BuildControls connects to the grid's selectionModel(): setModel
// installs a new selection model, and a connection to an earlier one would hear nothing.
RowGrid* MakeGrid(QWidget* parent, const char* name, RowList* rows) {
    auto* grid = new RowGrid(parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setModel(rows);
    return grid;
}

// "Living Individuals (120)", "Living Individuals (3 of 120)",
// "Other Individuals (132, 9 may be living)".
QString Heading(const QString& title, const RowList& list, bool mayBeLiving) {
    QString counts = list.Filtered()
                         ? Kinshade::tr("%1 of %2").arg(list.ShownCount()).arg(list.Count())
                         : QString::number(list.Count());
    // Only the heading of the other list passes mayBeLiving. A count of zero leaves the words out,
    // so 132 rows with none cautioned read "(132)".
    if (mayBeLiving && list.CautionedCount() > 0) {
        counts += Kinshade::tr(", %1 may be living").arg(list.CautionedCount());
    }
    return title + QStringLiteral(" (") + counts + QLatin1Char(')');
}

}  // namespace

// BuildControls has to run before LayOut, which places the controls it creates. Both arrows start
// disabled because no row is picked yet, and ShowCounts comes last since it reads both lists and
// sets the remaining buttons.
TFrame2::TFrame2(TWizardState& state, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent),
      state_(state),
      dialogs_(dialogs),
      textOrder_(std::make_unique<TextOrder>(QLocale())) {
    resize(kWidth, kHeight);
    SetHelpContext(this, kHelpReviewPage);
    BuildControls();
    LayOut();
    ToLivingBut->setEnabled(false);
    ToOtherBut->setEnabled(false);
    ShowCounts();
}

// Defined here, where TextOrder and ReviewRows are complete types, as destroying the unique_ptr
// members requires.
TFrame2::~TFrame2() = default;

void TFrame2::BuildControls() {
    LivingList = new RowList(state_, false, this);
    OtherList = new RowList(state_, true, this);
    SearchBox = new SearchEdit(this);
    SearchBox->setObjectName(QStringLiteral("SearchBox"));
    SearchBox->setPlaceholderText(Kinshade::tr("Search by name or identifier"));
    SearchBox->setClearButtonEnabled(true);
    Label1 = Make<QLabel>(this, "Label1", QT_TRANSLATE_NOOP("Kinshade", "Living Individuals"));
    LivingListGrid = MakeGrid(this, "LivingListGrid", LivingList);
    Label2 = Make<QLabel>(this, "Label2", QT_TRANSLATE_NOOP("Kinshade", "Other Individuals"));
    OtherListGrid = MakeGrid(this, "OtherListGrid", OtherList);
    ToOtherBut = Make<QPushButton>(this, "ToOtherBut", QT_TRANSLATE_NOOP("Kinshade", "->"));
    ToLivingBut = Make<QPushButton>(this, "ToLivingBut", QT_TRANSLATE_NOOP("Kinshade", "<-"));
    UndoBut = Make<QPushButton>(this, "UndoBut", QT_TRANSLATE_NOOP("Kinshade", "Undo"));
    UndoBut->setToolTip(Kinshade::tr("Take back the last move (Ctrl+Z)"));
    MoveCautionedBut = Make<QPushButton>(
        this, "MoveCautionedBut", QT_TRANSLATE_NOOP("Kinshade", "Move all who may be living"));
    Details = new DetailsPanel(state_, this);
    Details->setObjectName(QStringLiteral("Details"));
    Warnings = new WarningsPanel(this);
    Warnings->setObjectName(QStringLiteral("Warnings"));

    // Each call links one pair, and the second control of a pair is the first of the next, so the
    // calls must stay in this order. A new control needs its own link on both sides.
    setTabOrder(SearchBox, LivingListGrid);
    setTabOrder(LivingListGrid, OtherListGrid);
    setTabOrder(OtherListGrid, ToOtherBut);
    setTabOrder(ToOtherBut, ToLivingBut);
    setTabOrder(ToLivingBut, UndoBut);
    setTabOrder(UndoBut, MoveCautionedBut);
    setTabOrder(MoveCautionedBut, Details);
    setTabOrder(Details, Warnings->Toggle);
    setTabOrder(Warnings->Toggle, Warnings->List);

    // The search follows the typing after a pause, or at once on Enter.
    searchDelay_ = new QTimer(this);
    searchDelay_->setSingleShot(true);
    searchDelay_->setInterval(kSearchDelayMs);
    connect(searchDelay_, &QTimer::timeout, this, &TFrame2::ApplySearch);
    // Starting a running timer restarts it, so only a pause of 200 ms triggers the search: keys at
    // 0, 150 and 300 ms give one search at about 500 ms. The empty qOverload picks the start()
    // that uses the interval set above.
    connect(SearchBox, &QLineEdit::textChanged, searchDelay_, qOverload<>(&QTimer::start));
    connect(SearchBox, &QLineEdit::returnPressed, this, &TFrame2::ApplySearch);
    connect(LivingList, &RowList::Rearranged, this, [this] { Rearranged(LivingListGrid); });
    connect(OtherList, &RowList::Rearranged, this, [this] { Rearranged(OtherListGrid); });
    connect(LivingListGrid, &RowGrid::RowPicked, this, &TFrame2::LivingListGridClick);
    connect(OtherListGrid, &RowGrid::RowPicked, this, &TFrame2::OtherListGridClick);
    // Only the grid the details follow may change them. A current row that changes in the other
    // grid is ignored until a pick there makes FollowInDetails switch over.
    for (RowGrid* grid : {LivingListGrid, OtherListGrid}) {
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, grid] {
            if (grid == detailsGrid_) {
                FollowInDetails(grid);
            }
        });
    }
    connect(ToOtherBut, &QPushButton::clicked, this, &TFrame2::ToOtherButClick);
    connect(ToLivingBut, &QPushButton::clicked, this, &TFrame2::ToLivingButClick);
    connect(UndoBut, &QPushButton::clicked, this, &TFrame2::UndoButClick);
    connect(MoveCautionedBut, &QPushButton::clicked, this, &TFrame2::MoveCautionedButClick);
    // In the search box Ctrl+Z takes back typing, as everywhere.
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    // The shortcut works only while the focus is on this page or one of its children, so it does
    // not take Ctrl+Z from the rest of the window.
    undo->setContext(Qt::WidgetWithChildrenShortcut);
    connect(undo, &QShortcut::activated, this, &TFrame2::UndoButClick);
}

void TFrame2::LayOut() {
    // The lists side by side with the arrows between them, "Undo" and "Move all who may be
    // living" below; the details under them, sharing the height as the user drags the seam.
    auto* lists = new QWidget;
    auto* grid = new QGridLayout(lists);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 2);
    grid->addWidget(LivingListGrid, 1, 0);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    arrows->addWidget(ToOtherBut);
    arrows->addSpacing(ToOtherBut->sizeHint().height());
    arrows->addWidget(ToLivingBut);
    arrows->addStretch(1);
    grid->addLayout(arrows, 1, 1);
    grid->addWidget(OtherListGrid, 1, 2);
    grid->addWidget(UndoBut, 2, 0, Qt::AlignLeft);
    grid->addWidget(MoveCautionedBut, 2, 2, Qt::AlignRight);
    // Only the two list columns stretch, and equally, so extra width is split between them and the
    // arrow column keeps its own.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    for (QPushButton* arrow : {ToOtherBut, ToLivingBut}) {
        // Multiplying before dividing keeps the fraction in whole numbers: a height of 24 gives
        // 168 / 4 = 42, whereas 7 / 4 alone would be 1.
        arrow->setFixedWidth(arrow->sizeHint().height() * 7 / 4);
    }

    auto* splitter = new QSplitter(Qt::Vertical, this);
    // Dragging the seam can then not close either part; the minimum height set below keeps three
    // text lines of the details.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(lists);
    splitter->addWidget(Details);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    Details->setMinimumHeight(Details->fontMetrics().lineSpacing() * 3);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(SearchBox);
    page->addWidget(splitter, 1);
    page->addWidget(Warnings);
}

// Does the slow work for the next FillLists, reporting to progress. mentionsFound_ is set only
// once FindMentions returns, which it also does after a failed search, whose message is kept; a
// cancelled one leaves by exception and the flag stays as it was.
void TFrame2::PrepareLists(ProgressObserver* progress) {
    prepared_ = std::make_unique<ReviewRows>(BuildReviewRows(state_, *textOrder_, progress));
    state_.Job->SetProgress(progress);
    FindMentions();
    state_.Job->SetProgress(nullptr);
    mentionsFound_ = true;
}

// Clears the old results first, so a search that fails leaves no stale mentions behind. Cancelling
// is passed on to the caller, while any other Error becomes the text that ShowWarnings puts first.
// The index is built from mentions_ and must be renewed whenever they change.
void TFrame2::FindMentions() {
    mentions_.clear();
    mentionIndex_.clear();
    mentionsError_.clear();
    try {
        mentions_ = state_.Job->FindMentions();
    } catch (const Error& error) {
        if (error.Which() == Error::Kind::Cancelled) {
            throw;
        }
        mentionsError_ = DisplayText(error.what());
    }
    mentionIndex_ = IndexByPerson(mentions_);
}

// Without RunPass the search runs directly, and a cancel reaches the caller. With it, an Error is
// caught here, so the progress observer is detached from the job in either case. The page shows
// the new results only when ShowWarnings runs afterwards.
void TFrame2::FindMentionsAgain() {
    if (!state_.RunPass) {
        FindMentions();
        return;
    }
    state_.Job->SetProgress(state_.Progress);
    try {
        state_.RunPass("Looking for living people named in notes", [this] { FindMentions(); });
    } catch (const Error& error) {
        // Cancelled: the moves stand; the warnings say that the names were not looked for.
        mentions_.clear();
        mentionIndex_.clear();
        mentionsError_ = DisplayText(error.what());
    }
    state_.Job->SetProgress(nullptr);
}

void TFrame2::ShowWarnings() {
    const Analysis& analysis = state_.Analysed();
    const std::string& characterSet = analysis.CharacterSet();
    QStringList lines;
    if (!mentionsError_.isEmpty()) {
        lines << Kinshade::tr("Names of living people in notes could not be looked for: ") +
                     mentionsError_;
    }
    for (const Mention& mention : mentions_) {
        // All four texts go into one arg call, which fills the places in a single pass; in chained
        // calls, a name or note containing "%2" would itself be filled in. Line breaks in the
        // quoted words become spaces to keep the warning on one line.
        lines << Kinshade::tr("%1 (%2), living, is named in a published note: \"%3\" in %4.")
                     .arg(DisplayText(analysis.ReadableName(mention.person), characterSet),
                          DisplayText(analysis.AllPersons().Key(mention.person), characterSet),
                          DisplayText(mention.written, characterSet)
                              .replace(QLatin1Char('\n'), QLatin1Char(' ')),
                          MentionPlaceWords(mention, characterSet));
    }
    Warnings->Show(analysis.ReadWarnings(), analysis.ReadWarningCount(), shared_, lines);
    Details->SetMentions(&mentions_, &mentionIndex_);
}

void TFrame2::FillLists() {
    // Prepared rows serve only if their table has one row for each person slot of the current
    // analysis: 250 rows against 251 slots are built anew, this time without progress.
    if (!prepared_ || prepared_->Table->Rows.size() != state_.Analysed().AllPersons().Slots()) {
        prepared_ = std::make_unique<ReviewRows>(BuildReviewRows(state_, *textOrder_, nullptr));
    }
    // Moving the rows out leaves prepared_ empty, so one preparation serves one filling.
    const std::unique_ptr<ReviewRows> rows = std::move(prepared_);
    moves_.clear();
    searchDelay_->stop();
    {
        // Clearing the box would emit textChanged and restart the timer just stopped, and a
        // needless search would then run over the fresh lists.
        const QSignalBlocker quiet(SearchBox);
        SearchBox->clear();
    }
    table_ = rows->Table;
    LivingList->Assign(table_, std::move(rows->Living), rows->LivingCautioned);
    OtherList->Assign(table_, std::move(rows->Other), rows->OtherCautioned);
    for (RowGrid* grid : {LivingListGrid, OtherListGrid}) {
        grid->ClearSelection();
        grid->SetActive(false);
        grid->ResetSortIndicator();
        grid->scrollToTop();
    }
    ToLivingBut->setEnabled(false);
    ToOtherBut->setEnabled(false);
    // With no grid followed, a change of the current row leaves the details empty until the user
    // picks someone.
    detailsGrid_ = nullptr;
    Details->Clear();
    shared_ = rows->Shared;
    // The flag counts once: mentions found by PrepareLists are used as they are, and the reset
    // below makes a later filling search again unless it was prepared too.
    if (!mentionsFound_) {
        FindMentions();
    }
    mentionsFound_ = false;
    ShowWarnings();
    ShowCounts();
}

// "Undo" depends on moves_ and "Move all who may be living" on the other list's cautioned count,
// so code that changes either has to call this afterwards.
void TFrame2::ShowCounts() {
    Label1->setText(Heading(Kinshade::tr("Living Individuals"), *LivingList, false));
    Label2->setText(Heading(Kinshade::tr("Other Individuals"), *OtherList, true));
    MoveCautionedBut->setEnabled(OtherList->CautionedCount() > 0);
    UndoBut->setEnabled(!moves_.empty());
}

// The order matters. The timer stops so that no search reaches the emptied lists, and the details
// are cleared before the lists, because ShowRow was given the address of a row in them.
// SetMentions drops its pointers before the mentions are cleared, and ShowCounts comes last to
// show the empty state.
void TFrame2::ReleaseRows() {
    moves_.clear();
    prepared_.reset();
    searchDelay_->stop();
    detailsGrid_ = nullptr;
    Details->Clear();
    LivingList->Clear();
    OtherList->Clear();
    table_.reset();
    for (RowGrid* grid : {LivingListGrid, OtherListGrid}) {
        grid->ClearSelection();
        grid->SetActive(false);
    }
    ToLivingBut->setEnabled(false);
    ToOtherBut->setEnabled(false);
    Details->SetMentions(nullptr, nullptr);
    mentions_.clear();
    mentionIndex_.clear();
    mentionsFound_ = false;
    shared_.clear();
    Warnings->Clear();
    ShowCounts();
}

// Just one list is active at a time, and only the arrow leading out of it is enabled.
void TFrame2::LivingListGridClick() {
    LivingListGrid->SetActive(true);
    ToOtherBut->setEnabled(true);
    ToLivingBut->setEnabled(false);
    OtherListGrid->SetActive(false);
    FollowInDetails(LivingListGrid);
}

void TFrame2::OtherListGridClick() {
    OtherListGrid->SetActive(true);
    ToLivingBut->setEnabled(true);
    ToOtherBut->setEnabled(false);
    LivingListGrid->SetActive(false);
    FollowInDetails(OtherListGrid);
}

// Stopping the timer keeps a search started by Enter from running a second time after the pause.
// simplified() trims the ends and joins runs of spaces, so "  Ann   Lee " searches for "Ann Lee"
// in both lists.
void TFrame2::ApplySearch() {
    searchDelay_->stop();
    const QString text = SearchBox->text().simplified();
    LivingList->SetFilter(text);
    OtherList->SetFilter(text);
    ShowCounts();
}

// Applies a search still waiting for its pause, then has both lists settle. The filter must be set
// first, or the lists would settle on the old one.
void TFrame2::FinishSearch() {
    if (searchDelay_->isActive()) {
        ApplySearch();
    }
    LivingList->Settle();
    OtherList->Settle();
}

// True while typing waits for its search or either list is unsettled, the same conditions that
// FinishSearch works off.
bool TFrame2::Rearranging() const {
    return searchDelay_->isActive() || !LivingList->Settled() || !OtherList->Settled();
}

void TFrame2::Rearranged(RowGrid* grid) {
    ShowCounts();
    const RowList& list = grid == LivingListGrid ? *LivingList : *OtherList;
    const QModelIndex current = grid->currentIndex();
    // The current index can outlast its row: row 5 is no longer shown once a filter leaves three
    // rows, so it is checked against the count before Shown is called.
    const bool shown = current.isValid() && current.row() < list.ShownCount();
    // A person the search hides is not explained below the lists.
    if (grid == detailsGrid_ && (!shown || list.Shown(current.row()).Record != Details->Record())) {
        FollowInDetails(grid);
    }
    if (shown) {
        // Wherever the search or the order put the person picked, they stay in view.
        grid->scrollTo(current, QAbstractItemView::PositionAtCenter);
    }
    // With no row selected there is nobody to move, so the arrow leading out of this grid is
    // disabled. It is enabled again by the next pick.
    if (grid->SelectedRow() < 0) {
        (grid == LivingListGrid ? ToOtherBut : ToLivingBut)->setEnabled(false);
    }
}

QSize TFrame2::sizeHint() const {
    // The two lists with every column at its width, the arrows between them.
    const int arrows =
        ToOtherBut->width() + 2 * style()->layoutSpacing(QSizePolicy::PushButton,
                                                         QSizePolicy::DefaultType, Qt::Horizontal);
    const int width = LivingListGrid->FullWidth() + OtherListGrid->FullWidth() + arrows +
                      fontMetrics().averageCharWidth() * 2;
    // The height is at least half as much again as kHeight, even if the layout would be content
    // with less.
    return {width, std::max(QWidget::sizeHint().height(), kHeight * 3 / 2)};
}

// Makes this grid the one the details follow, so later changes of its current row arrive here too.
// It goes by the current row and clears the details when that row is missing or beyond the rows
// shown.
void TFrame2::FollowInDetails(RowGrid* grid) {
    detailsGrid_ = grid;
    const bool living = grid == LivingListGrid;
    const RowList& list = living ? *LivingList : *OtherList;
    const QModelIndex current = grid->currentIndex();
    if (current.isValid() && current.row() < list.ShownCount()) {
        const ReviewRow& row = list.Shown(current.row());
        // Moved is indexed by the person's ListIndex, not by the row on screen, so the mark stays
        // with the person however the list is sorted or filtered.
        Details->ShowRow(&row, living,
                         table_->Moved[static_cast<size_t>(row.Record->ListIndex)] != 0);
    } else {
        Details->Clear();
    }
}

}  // namespace kinshade
