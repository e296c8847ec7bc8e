// The review page: the two lists, their order and counts, moves in both directions and what they
// do to LivingPersons, hints and what is shown of the file's bytes; the columns and their words,
// the search, several rows moved at once and taken back, the details of a person, the people who
// may be living, sorting by a column, the warnings, and the desktop's colours.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <numeric>

#include "GuiTestSupport.h"
#include "app/WindowPlacement.h"
#include "pages/DetailsPanel.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "pages/TextOrder.h"
#include "pages/WarningsPanel.h"
#include "support/TestSupport.h"
#include "ui/DisplayText.h"
#include "ui/help/HelpContext.h"

using namespace kinshade;
using namespace kinshade::test;

namespace {

QStringList Texts(const RowList& list) {
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i) {
        texts << list.TextOf(list.At(i));
    }
    return texts;
}

std::vector<std::string> LivingKeys(const TMainForm& form) {
    std::vector<std::string> keys;
    form.State.Job->LivingPersons().ForEach(
        [&](const std::string& key, TPersData*) { keys.push_back(key); });
    return keys;
}

// The living identifiers in no particular order: undoing a move appends again.
std::vector<std::string> SortedLivingKeys(const TMainForm& form) {
    std::vector<std::string> keys = LivingKeys(form);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// What the shown rows hold in one column, top to bottom.
QStringList Shown(const RowList& list, int column = kIdentifierColumn) {
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row) {
        texts << list.index(row, column).data().toString();
    }
    return texts;
}

// The identifiers of the rows selected in a grid.
QStringList SelectedIds(const RowGrid& grid, const RowList& list) {
    QStringList ids;
    for (int row : grid.SelectedRows()) {
        ids << list.index(row, kIdentifierColumn).data().toString();
    }
    return ids;
}

// Picks a row with the mouse, as the user does; with Ctrl it joins the selection.
void ClickRow(RowGrid* grid, int row, Qt::KeyboardModifiers modifiers = {}) {
    QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QVERIFY(cell.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Three living people (Abel, Baker, Cole, born in the 1950s) and three published (Dale, Eyre and
// Flo Abel, born long ago).
std::string SixPeople() {
    return Lines({"0 HEAD",      "0 @I1@ INDI",  "1 NAME Ann /Abel/",  "1 BIRT",
                  "2 DATE 1950", "0 @I2@ INDI",  "1 NAME Bob /Baker/", "1 BIRT",
                  "2 DATE 1951", "0 @I3@ INDI",  "1 NAME Cy /Cole/",   "1 BIRT",
                  "2 DATE 1952", "0 @I4@ INDI",  "1 NAME Di /Dale/",   "1 BIRT",
                  "2 DATE 1800", "0 @I5@ INDI",  "1 NAME Ed /Eyre/",   "1 BIRT",
                  "2 DATE 1801", "0 @I10@ INDI", "1 NAME Flo /Abel/",  "1 BIRT",
                  "2 DATE 1700", "0 TRLR"});
}

// A parent published by the rules (without a date) whose child is living, someone born long ago
// who asked for privacy, and someone long dead.
std::string SignsOfLife() {
    return Lines({"0 HEAD",
                  "0 @I1@ INDI",
                  "1 NAME Old /Parent/",
                  "1 FAMS @F1@",
                  "0 @I2@ INDI",
                  "1 NAME Young /Child/",
                  "1 BIRT",
                  "2 DATE 1950",
                  "1 FAMC @F1@",
                  "0 @I3@ INDI",
                  "1 NAME Ann /Private/",
                  "1 BIRT",
                  "2 DATE 1850",
                  "1 RESN privacy",
                  "0 @I4@ INDI",
                  "1 NAME Dead /Person/",
                  "1 DEAT",
                  "2 DATE 1890",
                  "0 @F1@ FAM",
                  "1 HUSB @I1@",
                  "1 CHIL @I2@",
                  "0 TRLR"});
}

// A wizard on the review page for the given file.
struct Reviewing {
    explicit Reviewing(const std::string& gedcom) {
        path = wizard.Write("family.ged", gedcom);
        form = &wizard.Open();
        wizard.Choose(path);
        wizard.Right();
        page = form->Frame2_1;
    }
    Wizard wizard;
    std::string path;
    TMainForm* form;
    TFrame2* page;
};

}  // namespace

class ReviewPageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void theListsAfterNext();
    void rowsAreSortedWithoutRegardToCase_data();
    void rowsAreSortedWithoutRegardToCase();
    void movingARowOutOfTheLivingList();
    void movingItBack();
    void arrowsWithoutASelectedRowDoNothing();
    void aFileWithoutIndividuals();
    void rowsEqualWithoutRegardToCaseMakeOneRow();
    void aLivingEntryThatIsNotFound();
    void recordsSharingAnIdentifierLeaveTogether();
    void theHintIsTheWholeName();
    void bytesFromTheFileAreShownDecoded();
    void aRealFileEndToEnd();
    void aMillionIndividualsFillTheListsQuickly();
    void theSearchFiltersBothListsAndTheCounts_data();
    void theSearchFiltersBothListsAndTheCounts();
    void severalRowsMoveAtOnceAndUndoTakesThemBack();
    void theDetailsExplainThePerson_data();
    void theDetailsExplainThePerson();
    void peopleWhoMayBeLivingStandOutAndMoveTogether();
    void clickingAHeadingSortsByItsColumn_data();
    void clickingAHeadingSortsByItsColumn();
    void theWarningsListRepairsAndSharedIdentifiers();
    void theNamesOfTheLivingInNotesFollowTheMoves();
    void thePageGrowsWithItsParent();
    void theQuickOrderIsTheCollatorsOrder_data();
    void theQuickOrderIsTheCollatorsOrder();
    void theColumnsReadAsAReaderWritesThem();
    void theSearchFindsWordsInAnyOrderWithoutAccents_data();
    void theSearchFindsWordsInAnyOrderWithoutAccents();
    void rowsOfOneNameGoByTheCalendar();
    void theDetailsShowOnlyWhomTheSearchShows();
    void noCodeWordReachesTheWindow();
    void theColumnsFitWithoutScrollingSideways();
    void aDarkPaletteStaysDark();
    void aLargeListIsSearchedAndSortedAwayFromTheWindow();
    void aFirstReviewGrowsTheWindowForEveryColumn();
};

void ReviewPageTest::theListsAfterNext() {
    Reviewing review(SmallFamily());
    TFrame2& page = *review.page;
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (1)"));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (2)"));
    QCOMPARE(Texts(*page.LivingList), QStringList{"Smith, John  (12 MAR 1920-) [I1]"});
    QCOMPARE(Texts(*page.OtherList),
             (QStringList{"adams, mary  (1800-) [I7]", "Brown, Ann  (1850-1920) [I2]"}));
    QCOMPARE(page.LivingListGrid->model()->rowCount(), 1);
    QCOMPARE(page.OtherListGrid->model()->rowCount(), 2);
    QVERIFY(!page.ToOtherBut->isEnabled());
    QVERIFY(!page.ToLivingBut->isEnabled());
    QVERIFY(!page.LivingListGrid->IsActive());
    QVERIFY(!page.OtherListGrid->IsActive());
    QCOMPARE(page.LivingListGrid->SelectedRow(), -1);
    // Each record knows its place in AllPersons.
    QCOMPARE(page.OtherList->At(0).Record->ListIndex, 2);
}

void ReviewPageTest::rowsAreSortedWithoutRegardToCase_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

void ReviewPageTest::rowsAreSortedWithoutRegardToCase() {
    QFETCH(QLocale, locale);
    QLocale::setDefault(locale);
    Reviewing review(
        Lines({"0 HEAD", "0 @I2@ INDI", "1 NAME Ann /Brown/", "0 @I7@ INDI", "1 NAME Mary /adams/",
               "0 @I3@ INDI", "1 NAME Carl /BROWN/", "0 @I4@ INDI", "1 NAME Bea /brown/",
               "0 @I5@ INDI", "1 NAME Zoe /Cole/", "0 TRLR"}));
    QCOMPARE(Texts(*review.page->OtherList),
             (QStringList{"adams, Mary  [I7]", "Brown, Ann  [I2]", "brown, Bea  [I4]",
                          "BROWN, Carl  [I3]", "Cole, Zoe  [I5]"}));
    // A move puts the row at its sorted place.
    TFrame2& page = *review.page;
    ClickRow(page.OtherListGrid, 3);
    QTest::mouseClick(page.ToLivingBut, Qt::LeftButton);
    ClickRow(page.OtherListGrid, 0);
    QTest::mouseClick(page.ToLivingBut, Qt::LeftButton);
    QCOMPARE(Texts(*page.LivingList), (QStringList{"adams, Mary  [I7]", "BROWN, Carl  [I3]"}));
}

void ReviewPageTest::movingARowOutOfTheLivingList() {
    Reviewing review(SmallFamily());
    TFrame2& page = *review.page;
    ClickRow(page.LivingListGrid, 0);
    QVERIFY(page.LivingListGrid->IsActive());
    QVERIFY(!page.OtherListGrid->IsActive());
    QVERIFY(page.ToOtherBut->isEnabled());
    QVERIFY(!page.ToLivingBut->isEnabled());

    QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);
    QCOMPARE(page.LivingList->Count(), 0);
    QCOMPARE(Texts(*page.OtherList),
             (QStringList{"adams, mary  (1800-) [I7]", "Brown, Ann  (1850-1920) [I2]",
                          "Smith, John  (12 MAR 1920-) [I1]"}));
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (0)"));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (3)"));
    QVERIFY(LivingKeys(*review.form).empty());
    QVERIFY(review.wizard.dialogs.messages.empty());
    // John stays picked where he landed, and the arrow back takes him on.
    QCOMPARE(SelectedIds(*page.OtherListGrid, *page.OtherList), QStringList{"I1"});
    QVERIFY(page.OtherListGrid->IsActive());
    QVERIFY(!page.LivingListGrid->IsActive());
    QVERIFY(page.ToLivingBut->isEnabled());
    QVERIFY(!page.ToOtherBut->isEnabled());
    QTest::mouseClick(page.ToLivingBut, Qt::LeftButton);
    QCOMPARE(LivingKeys(*review.form), std::vector<std::string>{"I1"});
    QCOMPARE(SelectedIds(*page.LivingListGrid, *page.LivingList), QStringList{"I1"});
    QVERIFY(page.ToOtherBut->isEnabled());
    QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);

    // The output pass then copies John unchanged.
    review.wizard.Right();
    QVERIFY(ReadFile(review.path).find("2 PLAC London") != std::string::npos);
}

void ReviewPageTest::movingItBack() {
    Reviewing review(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME A /One/", "1 BIRT", "2 DATE 1950",
                            "0 @I2@ INDI", "1 NAME B /Two/", "1 BIRT", "2 DATE 1960", "0 @I3@ INDI",
                            "1 NAME C /Three/", "0 TRLR"}));
    TFrame2& page = *review.page;
    QCOMPARE(LivingKeys(*review.form), (std::vector<std::string>{"I1", "I2"}));
    ClickRow(page.LivingListGrid, 0);  // "One, A" leaves ...
    QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);
    QCOMPARE(LivingKeys(*review.form), std::vector<std::string>{"I2"});
    ClickRow(page.OtherListGrid, 0);  // ... and comes back, now last
    QVERIFY(page.OtherListGrid->IsActive());
    QVERIFY(page.ToLivingBut->isEnabled());
    QVERIFY(!page.ToOtherBut->isEnabled());
    QTest::mouseClick(page.ToLivingBut, Qt::LeftButton);
    QCOMPARE(LivingKeys(*review.form), (std::vector<std::string>{"I2", "I1"}));
    QCOMPARE(Texts(*page.LivingList),
             (QStringList{"One, A  (1950-) [I1]", "Two, B  (1960-) [I2]"}));
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (2)"));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (1)"));
    QVERIFY(!page.ToLivingBut->isEnabled());
}

void ReviewPageTest::arrowsWithoutASelectedRowDoNothing() {
    Reviewing review(SmallFamily());
    TFrame2& page = *review.page;
    page.LivingListGridClick();  // a click that selected no row
    page.ToOtherButClick();
    page.OtherListGridClick();
    page.ToLivingButClick();
    QCOMPARE(page.LivingList->Count(), 1);
    QCOMPARE(page.OtherList->Count(), 2);
    QCOMPARE(review.form->State.Job->LivingPersons().Count(), size_t{1});
    QVERIFY(review.wizard.dialogs.messages.empty());
}

void ReviewPageTest::aFileWithoutIndividuals() {
    Reviewing review(Lines({"0 HEAD", "0 TRLR"}));
    TFrame2& page = *review.page;
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (0)"));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (0)"));
    page.LivingListGridClick();
    QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);
    QCOMPARE(page.OtherList->Count(), 0);
}

void ReviewPageTest::rowsEqualWithoutRegardToCaseMakeOneRow() {
    // The later record of the two takes the row; its text stays the first one's.
    Reviewing review(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME John /Smith/", "0 @I1@ INDI",
                            "1 NAME JOHN /SMITH/", "0 @I2@ INDI", "1 NAME Ann /Lee/", "0 TRLR"}));
    TFrame2& page = *review.page;
    QCOMPARE(Texts(*page.OtherList), (QStringList{"Lee, Ann  [I2]", "Smith, John  [I1]"}));
    QCOMPARE(page.OtherList->At(1).Record, review.form->State.Analysed().AllPersons().Object(1));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (2)"));
}

void ReviewPageTest::aLivingEntryThatIsNotFound() {
    // Two records share "I5"; only the first is living, yet both are listed as living by their
    // identifier. Moving both out finds one living entry.
    Reviewing review(Lines({"0 HEAD", "0 @I5@ INDI", "1 NAME Ann /Lee/", "1 BIRT", "2 DATE 1950",
                            "0 @I5@ INDI", "1 NAME Bob /Lee/", "1 BIRT", "2 DATE 1800", "0 TRLR"}));
    TFrame2& page = *review.page;
    QCOMPARE(page.LivingList->Count(), 2);
    for (int move = 0; move < 2; ++move) {
        ClickRow(page.LivingListGrid, 0);
        QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);
    }
    auto& messages = review.wizard.dialogs.messages;
    QCOMPARE(messages.size(), size_t{1});
    QCOMPARE(messages[0].text, QStringLiteral("Living entry for I5 not found"));
    QCOMPARE(messages[0].kind, MessageKind::Error);
    QCOMPARE(messages[0].buttons, MessageButtons{kButtonOk});
    QCOMPARE(messages[0].helpContext, kHelpLivingEntryNotFound);
    QCOMPARE(page.OtherList->Count(), 2);
    QCOMPARE(review.form->State.Job->LivingPersons().Count(), size_t{0});
}

void ReviewPageTest::recordsSharingAnIdentifierLeaveTogether() {
    // Both rows of "I5" stand on its one living entry: moved at once, they free it once.
    Reviewing review(Lines({"0 HEAD", "0 @I5@ INDI", "1 NAME Ann /Lee/", "1 BIRT", "2 DATE 1950",
                            "0 @I5@ INDI", "1 NAME Bob /Lee/", "1 BIRT", "2 DATE 1800", "0 TRLR"}));
    TFrame2& page = *review.page;
    ClickRow(page.LivingListGrid, 0);
    ClickRow(page.LivingListGrid, 1, Qt::ControlModifier);
    QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);
    QVERIFY(review.wizard.dialogs.messages.empty());
    QCOMPARE(page.OtherList->Count(), 2);
    QCOMPARE(review.form->State.Job->LivingPersons().Count(), size_t{0});
    // Taken back, the entry returns once.
    page.UndoButClick();
    QCOMPARE(LivingKeys(*review.form), std::vector<std::string>{"I5"});
    QCOMPARE(page.LivingList->Count(), 2);
}

void ReviewPageTest::theHintIsTheWholeName() {
    const std::string longName =
        "Maximilian Alexander Bartholomew Constantin /von Hohenzollern-Sigmaringen/";
    Reviewing review(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME " + longName, "0 TRLR"}));
    RowGrid* grid = review.page->OtherListGrid;
    const QString name =
        QStringLiteral("Maximilian Alexander Bartholomew Constantin von Hohenzollern-Sigmaringen");
    QVERIFY(grid->fontMetrics().horizontalAdvance(name) > grid->columnWidth(kNameColumn));
    for (int column = 0; column < kColumnCount; ++column) {
        QCOMPARE(grid->model()->index(0, column).data(Qt::ToolTipRole).toString(),
                 PlainToolTip(name + QStringLiteral(" (I1)")));
    }
}

void ReviewPageTest::bytesFromTheFileAreShownDecoded() {
    Reviewing review(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME J\xC3\xBCrgen /M\xC3\xBCller/",
                            "0 @I2@ INDI", "1 NAME Fran\xE7ois /L\xE9vy\x80/", "0 @I3@ INDI",
                            "1 NAME <b>Bold<b> /&amp;/", "0 TRLR"}));
    QCOMPARE(Texts(*review.page->OtherList),
             (QStringList{QStringLiteral("&amp;, <b>Bold<b>  [I3]"),
                          QStringLiteral("L\u00E9vy\u20AC, Fran\u00E7ois  [I2]"),
                          QStringLiteral("M\u00FCller, J\u00FCrgen  [I1]")}));
    // Shown as text: the names on disk keep their bytes.
    review.wizard.Right();
    QVERIFY(ReadFile(review.path).find("Fran\xE7ois /L\xE9vy\x80/") != std::string::npos);
}

void ReviewPageTest::aRealFileEndToEnd() {
    if (SharedGedcomDir().empty()) {
        QSKIP("the shared real-world GEDCOM files are not beside this clone");
    }
    const std::string original = ReadFile((SharedGedcomDir() / "kennedy.ged").string());
    // Individual records: lines "0 @xref@ INDI".
    size_t individuals = 0;
    for (size_t start = 0; start < original.size();) {
        size_t end = std::min(original.find_first_of("\r\n", start), original.size());
        std::string_view line(original.data() + start, end - start);
        individuals += line.starts_with("0 @") && line.ends_with("@ INDI");
        start = end + 1;
    }
    Reviewing review(original);
    TFrame2& page = *review.page;
    QCOMPARE(static_cast<size_t>(page.LivingList->Count() + page.OtherList->Count()), individuals);
    QVERIFY(page.LivingList->Count() > 0);
    review.wizard.Right();
    QCOMPARE(review.form->State.PageIndex, 0);
    QVERIFY(review.wizard.dialogs.errors.isEmpty());
    QCOMPARE(ReadFile(review.wizard.Path("family.gbk")), original);
    QVERIFY(ReadFile(review.path).find("Living Person - details withheld") != std::string::npos);
}

void ReviewPageTest::aMillionIndividualsFillTheListsQuickly() {
    // Filling sorts each list once; inserting row by row would take minutes here.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Wizard wizard;
    TMainForm& form = wizard.Open();
    constexpr int kCount = 1'000'000;
    std::string text = "0 HEAD\r\n";
    for (int i = 0; i < kCount; ++i) {
        // Names in no particular order: a multiplicative scramble of i; one in ten marked living.
        text += "0 @I" + std::to_string(i) + "@ INDI\r\n1 NAME Name" +
                std::to_string((i * 7919LL) % kCount) + "\r\n";
        if (i % 10 == 0) {
            text += "1 NOTE !ALIVE\r\n";
        }
    }
    text += "0 TRLR\r\n";
    const std::string path = wizard.Path("million.ged");
    WriteFile(path, text);
    text = std::string();
    TPruneOptions options;
    options.UseNoteFlag = true;
    form.State.Job = std::make_unique<PruneJob>(Analyse(path, options, nullptr));
    QElapsedTimer clock;
    clock.start();
    form.Frame2_1->FillLists();
    const qint64 elapsed = clock.elapsed();
    qInfo("FillLists of %d individuals: %lld ms", kCount, elapsed);
    QCOMPARE(form.Frame2_1->LivingList->Count(), kCount / 10);
    QCOMPARE(form.Frame2_1->OtherList->Count(), kCount - kCount / 10);
    // The grids read their rows from the lists themselves: no item is made per row.
    QCOMPARE(form.Frame2_1->LivingListGrid->model(), form.Frame2_1->LivingList);
    QCOMPARE(form.Frame2_1->OtherListGrid->model(), form.Frame2_1->OtherList);
    QCOMPARE(form.Frame2_1->OtherListGrid->model()->rowCount(), kCount - kCount / 10);
    const RowList& other = *form.Frame2_1->OtherList;
    for (int i = 1; i < other.Count(); i += 9973) {
        QVERIFY(QString::compare(other.TextOf(other.At(i - 1)), other.TextOf(other.At(i)),
                                 Qt::CaseInsensitive) < 0);
    }
#if !defined(__SANITIZE_ADDRESS__)
    // A bound for slow machines; a sanitized build is left out, being many times slower itself.
    QVERIFY2(elapsed < 10'000, "far slower than one sort");
#endif
}

void ReviewPageTest::theSearchFiltersBothListsAndTheCounts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("living");
    QTest::addColumn<QStringList>("other");
    QTest::addColumn<QString>("livingHeading");
    QTest::addColumn<QString>("otherHeading");
    QTest::newRow("a surname, case ignored")
        << "ABEL" << QStringList{"I1"} << QStringList{"I10"} << "Living Individuals (1 of 3)"
        << "Other Individuals (1 of 3)";
    QTest::newRow("an identifier")
        << "I4" << QStringList{} << QStringList{"I4"} << "Living Individuals (0 of 3)"
        << "Other Individuals (1 of 3)";
    QTest::newRow("part of an identifier")
        << "[I1" << QStringList{"I1"} << QStringList{"I10"} << "Living Individuals (1 of 3)"
        << "Other Individuals (1 of 3)";
    QTest::newRow("a given name") << "bob" << QStringList{"I2"} << QStringList{}
                                  << "Living Individuals (1 of 3)"
                                  << "Other Individuals (0 of 3)";
    QTest::newRow("nobody") << "zz" << QStringList{} << QStringList{}
                            << "Living Individuals (0 of 3)"
                            << "Other Individuals (0 of 3)";
}

void ReviewPageTest::theSearchFiltersBothListsAndTheCounts() {
    QFETCH(QString, typed);
    QFETCH(QStringList, living);
    QFETCH(QStringList, other);
    QFETCH(QString, livingHeading);
    QFETCH(QString, otherHeading);
    Reviewing review(SixPeople());
    TFrame2& page = *review.page;
    QTest::keyClicks(page.SearchBox, typed);
    // Typing goes on undisturbed; the lists follow a moment after the last key.
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (3)"));
    QTRY_COMPARE(page.Label1->text(), livingHeading);
    QCOMPARE(Shown(*page.LivingList), living);
    QCOMPARE(Shown(*page.OtherList), other);
    QCOMPARE(page.Label1->text(), livingHeading);
    QCOMPARE(page.Label2->text(), otherHeading);
    // The search hides rows; it never moves anyone.
    QCOMPARE(SortedLivingKeys(*review.form), (std::vector<std::string>{"I1", "I2", "I3"}));

    // Enter shows the rows at once.
    page.SearchBox->clear();
    QTest::keyClick(page.SearchBox, Qt::Key_Return);
    QCOMPARE(Shown(*page.LivingList), (QStringList{"I1", "I2", "I3"}));
    QCOMPARE(Shown(*page.OtherList), (QStringList{"I10", "I4", "I5"}));
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (3)"));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (3)"));
}

void ReviewPageTest::severalRowsMoveAtOnceAndUndoTakesThemBack() {
    Reviewing review(SixPeople());
    TFrame2& page = *review.page;
    TMainForm& form = *review.form;
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(!page.UndoBut->isEnabled());
    QVERIFY(!page.HasUnwrittenMoves());

    // Abel and Cole leave together and stay selected among the others.
    ClickRow(page.LivingListGrid, 0);
    ClickRow(page.LivingListGrid, 2, Qt::ControlModifier);
    QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);
    QCOMPARE(LivingKeys(form), std::vector<std::string>{"I2"});
    QCOMPARE(Shown(*page.OtherList), (QStringList{"I1", "I10", "I3", "I4", "I5"}));
    QCOMPARE(SelectedIds(*page.OtherListGrid, *page.OtherList), (QStringList{"I1", "I3"}));
    QVERIFY(page.LivingListGrid->SelectedRows().empty());
    QVERIFY(page.LivingListGrid->hasFocus());
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (1)"));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (5)"));
    // Marked as moved; the others not.
    const RowList& other = *page.OtherList;
    QCOMPARE(other.index(0, kReasonColumn).data().toString(), QStringLiteral("moved by hand"));
    QVERIFY(other.index(0, kNameColumn).data(Qt::DecorationRole).isValid());
    QCOMPARE(other.index(3, kReasonColumn).data().toString(), QStringLiteral("born 1800"));
    QVERIFY(!other.index(3, kNameColumn).data(Qt::DecorationRole).isValid());
    // The move is the page's and the job's: the analysis still says what the rules found.
    QCOMPARE(form.State.Analysed().AllPersons().Find("I1")->Reason, ReasonCode::Birth);
    QVERIFY(form.State.Analysed().LivingPersons().Contains("I1"));
    QVERIFY(page.HasUnwrittenMoves());
    QVERIFY(page.UndoBut->isEnabled());

    // Dale comes in; Ctrl+Z sends him back.
    ClickRow(page.OtherListGrid, 3);
    QTest::mouseClick(page.ToLivingBut, Qt::LeftButton);
    QCOMPARE(SortedLivingKeys(form), (std::vector<std::string>{"I2", "I4"}));
    QVERIFY(page.OtherListGrid->hasFocus());
    QTest::keyClick(page.OtherListGrid, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(LivingKeys(form), std::vector<std::string>{"I2"});
    QCOMPARE(Shown(*page.OtherList), (QStringList{"I1", "I10", "I3", "I4", "I5"}));
    QCOMPARE(other.index(3, kReasonColumn).data().toString(), QStringLiteral("born 1800"));
    // Dale, taken back, is picked and can be moved again.
    QCOMPARE(SelectedIds(*page.OtherListGrid, other), QStringList{"I4"});
    QVERIFY(page.ToLivingBut->isEnabled());

    // "Undo" takes back the first move as one.
    QTest::mouseClick(page.UndoBut, Qt::LeftButton);
    QCOMPARE(SortedLivingKeys(form), (std::vector<std::string>{"I1", "I2", "I3"}));
    QCOMPARE(Texts(*page.LivingList),
             (QStringList{"Abel, Ann  (1950-) [I1]", "Baker, Bob  (1951-) [I2]",
                          "Cole, Cy  (1952-) [I3]"}));
    QCOMPARE(SelectedIds(*page.LivingListGrid, *page.LivingList), (QStringList{"I1", "I3"}));
    QVERIFY(page.LivingListGrid->IsActive());
    QVERIFY(page.ToOtherBut->isEnabled());
    QCOMPARE(page.LivingList->index(0, kReasonColumn).data().toString(),
             QStringLiteral("born 1950"));
    QVERIFY(!page.HasUnwrittenMoves());
    QVERIFY(!page.UndoBut->isEnabled());
    page.UndoButClick();  // nothing left to take back
    QCOMPARE(SortedLivingKeys(form), (std::vector<std::string>{"I1", "I2", "I3"}));

    // A mark lasts until the next analysis, which shows its own reasons.
    ClickRow(page.LivingListGrid, 0);
    QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);
    QCOMPARE(page.OtherList->index(0, kReasonColumn).data().toString(),
             QStringLiteral("moved by hand"));
    page.UndoButClick();
    review.wizard.Middle();
    review.wizard.Right();
    QCOMPARE(Shown(*page.LivingList), (QStringList{"I1", "I2", "I3"}));
    QCOMPARE(Shown(*page.LivingList, kReasonColumn),
             (QStringList{"born 1950", "born 1951", "born 1952"}));
    QVERIFY(!page.HasUnwrittenMoves());
    QVERIFY(!page.UndoBut->isEnabled());
}

void ReviewPageTest::theDetailsExplainThePerson_data() {
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("living");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("living, masked") << false << true << 0
                                    << QStringList{"Young Child (I2)",
                                                   "In the living list: born 1950 (line 8)",
                                                   "Born 1950",
                                                   "In the output:",
                                                   "0 @I2@ INDI",
                                                   "1 NAME Young /Child/",
                                                   "1 NOTE Living Person - details withheld"}
                                    << QStringList{"May be living", "removed", "2 DATE 1950"};
    QTest::newRow("published, with signs of life")
        << false << false << 0 << QStringList{"Old Parent (I1)", "In the other list: no dates",
                                              "May be living:",  "a child, I2, born 1950 (line 8)",
                                              "0 @I1@ INDI",     "1 NAME Old /Parent/",
                                              "1 FAMS @F1@"}
        << QStringList{"removed", "withheld", "Born", "below thresholds"};
    QTest::newRow("living, removed")
        << true << true << 0
        << QStringList{"Young Child (I2)", "In the living list: born 1950 (line 8)",
                       "In the output: removed"}
        << QStringList{"0 @I2@ INDI"};
}

void ReviewPageTest::theDetailsExplainThePerson() {
    QFETCH(bool, remove);
    QFETCH(bool, living);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    Wizard wizard;
    const std::string path = wizard.Write("family.ged", SignsOfLife());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    if (remove) {
        QTest::mouseClick(form.Frame1_1->KeepRecChk, Qt::LeftButton);
    }
    wizard.Right();
    TFrame2& page = *form.Frame2_1;
    QVERIFY(page.Details->toPlainText().isEmpty());
    ClickRow(living ? page.LivingListGrid : page.OtherListGrid, row);
    // The record is read a moment later.
    QTRY_VERIFY2(page.Details->toPlainText().contains(expected.last()),
                 qPrintable(page.Details->toPlainText()));
    const QString details = page.Details->toPlainText();
    for (const QString& part : expected) {
        QVERIFY2(details.contains(part), qPrintable(part + " is missing from:\n" + details));
    }
    for (const QString& part : absent) {
        QVERIFY2(!details.contains(part), qPrintable(part + " is in:\n" + details));
    }
}

void ReviewPageTest::peopleWhoMayBeLivingStandOutAndMoveTogether() {
    Reviewing review(SignsOfLife());
    TFrame2& page = *review.page;
    const RowList& other = *page.OtherList;
    QCOMPARE(Shown(other), (QStringList{"I1", "I4", "I3"}));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (3, 2 may be living)"));
    QVERIFY(!other.index(1, kNameColumn).data(Qt::DecorationRole).isValid());
    QCOMPARE(other.index(1, kNameColumn).data(Qt::ToolTipRole).toString(),
             PlainToolTip("Dead Person (I4)"));
    for (int row : {0, 2}) {
        QVERIFY(other.index(row, kNameColumn).data(Qt::DecorationRole).isValid());
    }
    QCOMPARE(other.index(0, kNameColumn).data(Qt::ToolTipRole).toString(),
             PlainToolTip("Old Parent (I1)\nMay be living:\n"
                          "    a child, I2, born 1950 (line 8)"));
    QVERIFY(other.index(2, kNameColumn)
                .data(Qt::ToolTipRole)
                .toString()
                .contains("a privacy restriction (line 14)"));
    // Only in the other list do they stand out.
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (1)"));

    QVERIFY(page.MoveCautionedBut->isEnabled());
    QTest::mouseClick(page.MoveCautionedBut, Qt::LeftButton);
    QCOMPARE(SortedLivingKeys(*review.form), (std::vector<std::string>{"I1", "I2", "I3"}));
    QCOMPARE(page.Label1->text(), QStringLiteral("Living Individuals (3)"));
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (1)"));
    QCOMPARE(SelectedIds(*page.LivingListGrid, *page.LivingList), (QStringList{"I1", "I3"}));
    QVERIFY(page.ToOtherBut->isEnabled());
    QVERIFY(!page.MoveCautionedBut->isEnabled());

    // One move, one undo.
    QTest::mouseClick(page.UndoBut, Qt::LeftButton);
    QCOMPARE(LivingKeys(*review.form), std::vector<std::string>{"I2"});
    QCOMPARE(page.Label2->text(), QStringLiteral("Other Individuals (3, 2 may be living)"));
    QVERIFY(page.MoveCautionedBut->isEnabled());
}

void ReviewPageTest::clickingAHeadingSortsByItsColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("firstClick");
    QTest::addColumn<QStringList>("secondClick");
    // West, Xeno, Young, Zed by name; born never, ABT 1820, 3 MAR 1801, 1850; Xeno died.
    QTest::newRow("name, already the order")
        << int(kNameColumn) << QStringList{"I10", "I9", "I2", "I100"}
        << QStringList{"I100", "I2", "I9", "I10"};
    QTest::newRow("birth, by the calendar, no date last")
        << int(kDateColumn) << QStringList{"I9", "I2", "I10", "I100"}
        << QStringList{"I10", "I2", "I9", "I100"};
    QTest::newRow("identifier, numbers by value")
        << int(kIdentifierColumn) << QStringList{"I2", "I9", "I10", "I100"}
        << QStringList{"I100", "I10", "I9", "I2"};
    QTest::newRow("reason, by its words, then the date it names")
        << int(kReasonColumn) << QStringList{"I9", "I10", "I2", "I100"}
        << QStringList{"I100", "I2", "I10", "I9"};
}

void ReviewPageTest::clickingAHeadingSortsByItsColumn() {
    QFETCH(int, column);
    QFETCH(QStringList, firstClick);
    QFETCH(QStringList, secondClick);
    Reviewing review(
        Lines({"0 HEAD", "0 @I10@ INDI", "1 NAME Able /Zed/", "1 BIRT", "2 DATE 1850",
               "0 @I9@ INDI", "1 NAME Bert /Young/", "1 BIRT", "2 DATE 3 MAR 1801", "0 @I2@ INDI",
               "1 NAME Carl /Xeno/", "1 BIRT", "2 DATE ABT 1820", "1 DEAT", "2 DATE 1890",
               "0 @I100@ INDI", "1 NAME Dora /West/", "0 TRLR"}));
    TFrame2& page = *review.page;
    QHeaderView* header = page.OtherListGrid->header();
    auto clickHeading = [&] {
        const QPoint middle(
            header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
            header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    };
    QCOMPARE(Shown(*page.OtherList), (QStringList{"I100", "I2", "I9", "I10"}));
    // A row picked stays picked while the order changes.
    ClickRow(page.OtherListGrid, 1);
    clickHeading();
    QCOMPARE(Shown(*page.OtherList), firstClick);
    QCOMPARE(SelectedIds(*page.OtherListGrid, *page.OtherList), QStringList{"I2"});
    clickHeading();
    QCOMPARE(Shown(*page.OtherList), secondClick);
    // The moves go on in the order shown.
    ClickRow(page.OtherListGrid, 0);
    QTest::mouseClick(page.ToLivingBut, Qt::LeftButton);
    QCOMPARE(LivingKeys(*review.form), std::vector<std::string>{secondClick.first().toStdString()});
}

void ReviewPageTest::theWarningsListRepairsAndSharedIdentifiers() {
    {
        Reviewing review(SmallFamily());
        const WarningsPanel& warnings = *review.page->Warnings;
        QCOMPARE(warnings.Toggle->text(), QStringLiteral("No warnings"));
        QVERIFY(!warnings.Toggle->isEnabled());
        QVERIFY(!warnings.List->isVisible());
    }
    Reviewing review(
        Lines({"0 HEAD", "0 @I5@ INDI", "1 NAME Ann /Lee/", "continued by mistake", "0 @I5@ INDI",
               "1 NAME Bob /Lee/", "0 @I6@ INDI", "0 @I5@ INDI", "0 @I6@ INDI", "0 TRLR"}));
    const WarningsPanel& warnings = *review.page->Warnings;
    QCOMPARE(warnings.Toggle->text(), QStringLiteral("Warnings (3)"));
    QVERIFY(warnings.List->isVisible());
    QCOMPARE(warnings.List->toPlainText(),
             QStringLiteral("line 4: text without a level joined to the value of the line before "
                            "it\n"
                            "3 records have the identifier I5: the output treats them alike, so "
                            "moving one moves them all.\n"
                            "2 records have the identifier I6: the output treats them alike, so "
                            "moving one moves both."));
    QTest::mouseClick(warnings.Toggle, Qt::LeftButton);
    QVERIFY(!warnings.List->isVisible());
}

void ReviewPageTest::theNamesOfTheLivingInNotesFollowTheMoves() {
    Reviewing review(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Mary /Smith/", "1 DEAT", "2 DATE 1990",
                            "1 NOTE survived by Jane Smith of Leeds", "0 @I2@ INDI",
                            "1 NAME Jane /Smith/", "1 BIRT", "2 DATE 1990", "0 TRLR"}));
    TFrame2& page = *review.page;
    const WarningsPanel& warnings = *page.Warnings;
    QCOMPARE(warnings.Toggle->text(), QStringLiteral("Warnings (1)"));
    QCOMPARE(warnings.List->toPlainText(),
             QStringLiteral("Jane Smith (I2), living, is named in a published note: \"Jane Smith\" "
                            "in I1 (line 6)."));
    ClickRow(page.LivingListGrid, 0);
    QVERIFY2(page.Details->toPlainText().contains("Named in published notes: I1 (line 6)"),
             qPrintable(page.Details->toPlainText()));

    // Not withheld any more, Jane is named nowhere that matters.
    QTest::mouseClick(page.ToOtherBut, Qt::LeftButton);
    QCOMPARE(warnings.Toggle->text(), QStringLiteral("No warnings"));
    QVERIFY(!page.Details->toPlainText().contains("Named in published notes"));
    QTest::mouseClick(page.UndoBut, Qt::LeftButton);
    QCOMPARE(warnings.Toggle->text(), QStringLiteral("Warnings (1)"));
}

void ReviewPageTest::thePageGrowsWithItsParent() {
    // Laid out in the room it was designed for, and sharing out whatever more its parent gives.
    TWizardState state(RealFileSystem());
    FakeDialogs dialogs;
    QWidget parent;
    auto* page = new TFrame2(state, dialogs, &parent);
    QVERIFY(page->minimumSizeHint().width() <= TFrame2::kWidth);
    QVERIFY(page->minimumSizeHint().height() <= TFrame2::kHeight);
    parent.resize(TFrame2::kWidth + 400, TFrame2::kHeight + 300);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const QSize grid = page->OtherListGrid->size();
    const QSize details = page->Details->size();
    page->resize(TFrame2::kWidth + 400, TFrame2::kHeight + 300);
    QTRY_VERIFY(page->OtherListGrid->width() > grid.width() + 150);
    QVERIFY(page->LivingListGrid->width() > grid.width() + 150);
    QVERIFY(page->OtherListGrid->height() > grid.height());
    QVERIFY(page->Details->height() > details.height());
    QCOMPARE(page->SearchBox->width(), page->width());
}

void ReviewPageTest::theQuickOrderIsTheCollatorsOrder_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    // Letter pairs sorted as one letter ("aa" after "z", "ch" after "h").
    QTest::newRow("Danish") << QLocale(QLocale::Danish, QLocale::Denmark);
    QTest::newRow("Slovak") << QLocale(QLocale::Slovak, QLocale::Slovakia);
    // Accented letters of their own ("ä" after "z", "ñ" after "n").
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
}

void ReviewPageTest::theQuickOrderIsTheCollatorsOrder() {
    // Most texts are ordered by their first characters without the collator; texts that differ
    // only later, or in accents, letter pairs, punctuation or case, must come out as it has them.
    QFETCH(QLocale, locale);
    const TextOrder order(locale);
    const QStringList words = {
        "Aaberg, Ole",
        "Abel, Ann",
        "abel, ann",
        "Ångström, Eva",
        "Mueller, Hans",
        "M\u00FCller, Hans",
        "Muller, Anna",
        "Mu\u0308ller, Jo",
        "Chapman, Ann",
        "Cerny, Jan",
        "Hora, Jan",
        "\u010Capek, Karel",
        "O'Brien, Pat",
        "Obrien, Paddy",
        "Smith-Jones, A",
        "Smith, John",
        "Smith, John  [I1]",
        "Smith, John  [I10]",
        "Smith, John  [I2]",
        "smith, johnathan",
        "  [I7]",
        "[I8]",
        "van Dyke",
        "Van Dyke, Al",
        "Zorn, \u00C5ke",
        "Zorn, Aake",
        "\u00C9clair",
        "Eclair",
        "a\tb",
        "ab",
        "",
        "Name123456 [I99]",
        // Accented letters beside their plain ones, and letters that stand for two.
        "Pérez, Ana",
        "Perez, Ana",
        "Pérez, Al",
        "Perez, Bo",
        "Perry, Al",
        "Peña, Jo",
        "Pena, Jo",
        "Penz, Jo",
        "Straße, Ina",
        "Strasse, Ina",
        "Strase, Ina",
        "Æro, Ib",
        "Aero, Ib",
        "Afer, Ib",
        "Øster, Ib",
        "Oster, Ib",
        "Ozer, Ib",
        "Jäger, Zoë",
        "Jager, Zoe",
        "Jazz, Al",
        "Müller, Hans  (1900-) [I5]",
        "Muller, Hans  (1900-) [I6]",
        "ßa",
        "þorn, Ðora",
        "Thorn, Dora",
        "yÿ",
        "yz",
        // Alike in more than their first sixteen characters, as a family's rows are.
        "Bennett, Harry Wiggin  (1890-1950) [I12]",
        "Bennett, Harry Wiggin  (1890-1950) [I2]",
        "bennett, harry wiggin  (1890-1950) [i2]",
        "Bennett, Harry Wiggin-Smith",
        "Bennett, Harry Wiggin Jr",
        "Bennett, Harry Wigginton",
    };
    const auto sorted =
        order.Sorted(static_cast<uint32_t>(words.size()),
                     [&words](uint32_t i) -> const QString& { return words[static_cast<int>(i)]; });
    std::vector<uint32_t> expected(static_cast<size_t>(words.size()));
    std::iota(expected.begin(), expected.end(), uint32_t{0});
    std::stable_sort(expected.begin(), expected.end(), [&](uint32_t a, uint32_t b) {
        return order.Compare(words[static_cast<int>(a)], words[static_cast<int>(b)]) < 0;
    });
    QStringList got;
    QStringList want;
    for (size_t i = 0; i < sorted.size(); ++i) {
        got << words[static_cast<int>(sorted[i])];
        want << words[static_cast<int>(expected[i])];
    }
    QCOMPARE(got, want);
}

void ReviewPageTest::theColumnsReadAsAReaderWritesThem() {
    // Names as the shared royal file has them: padded dates, an empty surname, underscores.
    Reviewing review(Lines({"0 HEAD", "0 @I1124@ INDI", "1 NAME Albert  //", "1 BIRT",
                            "2 DATE        1934", "0 @I7@ INDI", "1 NAME Albert of_Yugoslavia //",
                            "1 BIRT", "2 DATE 1 DEC 1870", "1 DEAT", "2 DATE   12 MAR 1950",
                            "0 @I8@ INDI", "1 NAME Anne Dorothy Maltoft-Nielsen//", "0 @I9@ INDI",
                            "1 NAME Tom /Riddle/ Sr.", "0 TRLR"}));
    const RowList& living = *review.page->LivingList;
    const RowList& other = *review.page->OtherList;
    QCOMPARE(Shown(living, kNameColumn), QStringList{"Albert"});
    QCOMPARE(Shown(living, kDateColumn), QStringList{"1934"});
    QCOMPARE(Shown(living, kReasonColumn), QStringList{"born 1934"});
    QCOMPARE(
        Shown(other, kNameColumn),
        (QStringList{"Albert of Yugoslavia", "Anne Dorothy Maltoft-Nielsen", "Tom Riddle Sr."}));
    QCOMPARE(Shown(other, kDateColumn), (QStringList{"1 DEC 1870", "", ""}));
    QCOMPARE(Shown(other, kDeathColumn), (QStringList{"12 MAR 1950", "", ""}));
    QCOMPARE(Shown(other, kReasonColumn),
             (QStringList{"died 12 MAR 1950", "no dates", "no dates"}));
    // The label (as kinshade-cli prints it) and the order it gives stay as they were.
    QCOMPARE(living.At(0).Record->Name, std::string(" , Albert   (       1934-)"));
    QCOMPARE(Texts(other),
             (QStringList{" , Albert of_Yugoslavia  (1 DEC 1870-  12 MAR 1950) [I7]",
                          " , Anne Dorothy Maltoft-Nielsen [I8]", "Riddle, Tom  [I9]"}));
}

void ReviewPageTest::theSearchFindsWordsInAnyOrderWithoutAccents_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("words in the list's order") << "Brown, Agnes" << QStringList{"I3"};
    QTest::newRow("words as a reader writes them") << "Agnes Brown" << QStringList{"I3"};
    QTest::newRow("parts of words, any case") << "BRO ag" << QStringList{"I3"};
    QTest::newRow("accents left out") << "nunez" << QStringList{"I12"};
    QTest::newRow("accents typed") << "Núñez María" << QStringList{"I12"};
    QTest::newRow("a letter for two") << "strasse" << QStringList{"I5"};
    QTest::newRow("umlaut") << "muller" << QStringList{"I4"};
    QTest::newRow("the name's ending") << "jr" << QStringList{"I4"};
    QTest::newRow("an identifier") << "I12" << QStringList{"I12"};
    QTest::newRow("an identifier and a name") << "i3 brown" << QStringList{"I3"};
    QTest::newRow("a year") << "1931" << QStringList{"I5"};
    QTest::newRow("one word missing") << "agnes smith" << QStringList{};
}

void ReviewPageTest::theSearchFindsWordsInAnyOrderWithoutAccents() {
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    Reviewing review(
        Lines({"0 HEAD", "1 CHAR UTF-8", "0 @I3@ INDI", "1 NAME Agnes /Brown/", "0 @I12@ INDI",
               "1 NAME María /Núñez/", "0 @I4@ INDI", "1 NAME Jürgen /Müller/ Jr.", "0 @I5@ INDI",
               "1 NAME Ida /Straße/", "1 BIRT", "2 DATE 1931", "0 @I6@ INDI",
               "1 NAME Brownlow /Nunn/", "0 TRLR"}));
    TFrame2& page = *review.page;
    page.SearchBox->setText(typed);
    page.FinishSearch();
    QCOMPARE(Shown(*page.OtherList) + Shown(*page.LivingList), found);
}

void ReviewPageTest::rowsOfOneNameGoByTheCalendar() {
    // By text, "1 DEC 2002" comes before "10 FEB 1946" and "ABT 1900" after both.
    Reviewing review(Lines({"0 HEAD",
                            "0 @I1@ INDI",
                            "1 NAME John /Smith/",
                            "1 BIRT",
                            "2 DATE 1 DEC 1802",
                            "1 DEAT",
                            "2 DATE 10 FEB 1846",
                            "0 @I2@ INDI",
                            "1 NAME John /Smith/",
                            "1 BIRT",
                            "2 DATE 10 FEB 1746",
                            "1 DEAT",
                            "2 DATE 1 DEC 1802",
                            "0 @I3@ INDI",
                            "1 NAME John /Smith/",
                            "1 BIRT",
                            "2 DATE ABT 1700",
                            "1 DEAT",
                            "2 DATE ABT 1760",
                            "0 @I4@ INDI",
                            "1 NAME John /Smith/",
                            "0 TRLR"}));
    TFrame2& page = *review.page;
    QCOMPARE(Shown(*page.OtherList), (QStringList{"I3", "I2", "I1", "I4"}));
    page.OtherList->sort(kDeathColumn, Qt::AscendingOrder);
    QCOMPARE(Shown(*page.OtherList), (QStringList{"I3", "I2", "I1", "I4"}));
    page.OtherList->sort(kDeathColumn, Qt::DescendingOrder);
    QCOMPARE(Shown(*page.OtherList), (QStringList{"I1", "I2", "I3", "I4"}));
}

void ReviewPageTest::theDetailsShowOnlyWhomTheSearchShows() {
    // Enough people that the one picked lies far down the list once the search is cleared.
    std::vector<std::string> lines = {"0 HEAD"};
    for (int i = 0; i < 400; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        lines.push_back("1 NAME Person" + std::to_string(1000 + i) + " /Dale/");
    }
    lines.push_back("0 TRLR");
    Reviewing review(Lines(lines));
    TFrame2& page = *review.page;
    RowGrid* grid = page.OtherListGrid;
    page.window()->resize(700, 560);
    page.SearchBox->setText("person1300");
    page.FinishSearch();
    QCOMPARE(Shown(*page.OtherList), QStringList{"I300"});
    ClickRow(grid, 0);
    QTRY_VERIFY(page.Details->toPlainText().contains("Person1300 Dale"));

    // The search hides the person: the details go with them.
    page.SearchBox->setText("person1301");
    page.FinishSearch();
    QVERIFY(page.Details->toPlainText().isEmpty());
    QVERIFY(!page.ToLivingBut->isEnabled());

    // Picked again and the search cleared: the person stays picked, in view and explained.
    page.SearchBox->setText("person1300");
    page.FinishSearch();
    ClickRow(grid, 0);
    page.SearchBox->clear();
    page.FinishSearch();
    QCOMPARE(SelectedIds(*grid, *page.OtherList), QStringList{"I300"});
    const QRect shown = grid->visualRect(grid->currentIndex());
    QVERIFY(grid->viewport()->rect().contains(shown.center()));
    QVERIFY(grid->currentIndex().row() > 100);
    QVERIFY(page.Details->toPlainText().contains("Person1300 Dale"));
}

void ReviewPageTest::noCodeWordReachesTheWindow() {
    // Judged cautiously, the parent with a living child counts as living.
    Wizard wizard;
    const std::string path = wizard.Write("family.ged", SignsOfLife());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    form.Frame1_1->CautiousChk->setChecked(true);
    wizard.Right();
    TFrame2& page = *form.Frame2_1;
    QCOMPARE(Shown(*page.LivingList, kReasonColumn),
             (QStringList{"born 1950", "may be living: a child born 1950",
                          "may be living: a privacy restriction"}));
    QStringList everything;
    for (const RowList* list : {page.LivingList, page.OtherList}) {
        for (int row = 0; row < list->rowCount(); ++row) {
            for (int column = 0; column < kColumnCount; ++column) {
                everything << list->index(row, column).data().toString()
                           << list->index(row, column).data(Qt::ToolTipRole).toString();
            }
        }
    }
    ClickRow(page.LivingListGrid, 1);
    page.Details->FinishPreview();
    everything << page.Details->toPlainText();
    QVERIFY(everything.last().contains("In the living list: may be living"));
    QVERIFY(everything.last().contains("a child, I2, born 1950 (line 8)"));
    for (const char* code : {"caution", "resn", "RESN", "own-event", "withheld-name",
                             "below thresholds", "INWE", "marker", "moved"}) {
        for (const QString& text : everything) {
            QVERIFY2(!text.contains(QLatin1String(code)), qPrintable(code + (": " + text)));
        }
    }
}

void ReviewPageTest::theColumnsFitWithoutScrollingSideways() {
    Reviewing review(SignsOfLife());
    TFrame2& page = *review.page;
    // Offered the room it asks for, every column has the room it wants.
    page.window()->resize(page.window()->size() + page.sizeHint() - page.size());
    QTRY_COMPARE(page.size(), page.sizeHint());
    for (RowGrid* grid : {page.LivingListGrid, page.OtherListGrid}) {
        QTRY_VERIFY(grid->header()->length() <= grid->viewport()->width());
        QVERIFY(grid->columnWidth(kDateColumn) >=
                grid->fontMetrics().horizontalAdvance(QStringLiteral("12 MAR 1947")));
    }
    // In less room (a window of 960 points, as a 1920 by 1080 screen at twice the scale gives),
    // the columns share what there is, and still none is out of sight.
    page.window()->resize(960 - 2 * 19, page.window()->height());
    for (RowGrid* grid : {page.LivingListGrid, page.OtherListGrid}) {
        QTRY_VERIFY(grid->header()->length() <= grid->viewport()->width());
        QVERIFY(!grid->horizontalScrollBar()->isVisible());
        QVERIFY(grid->columnWidth(kReasonColumn) >=
                grid->fontMetrics().horizontalAdvance(QStringLiteral("born 1947")));
    }
}

void ReviewPageTest::aDarkPaletteStaysDark() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(40, 90, 160));
    QApplication::setPalette(dark);
    Reviewing review(SixPeople());
    TFrame2& page = *review.page;
    ClickRow(page.LivingListGrid, 0);
    // Picked and passive rows alike in the desktop's colours: nothing turns light.
    for (RowGrid* grid : {page.LivingListGrid, page.OtherListGrid}) {
        const QPalette colours = grid->palette();
        QCOMPARE(colours.color(QPalette::Base), QColor(30, 30, 30));
        QVERIFY(colours.color(QPalette::Highlight).lightnessF() < 0.5);
    }
    QCOMPARE(page.Details->palette().color(QPalette::Base), QColor(30, 30, 30));
    // A theme switched while the page is open is followed.
    QApplication::setPalette(light);
    QTRY_COMPARE(page.OtherListGrid->palette().color(QPalette::Base), light.color(QPalette::Base));
}

void ReviewPageTest::aLargeListIsSearchedAndSortedAwayFromTheWindow() {
    // Above the size worked out at once: the search and the order arrive later, and a move made
    // meanwhile is neither lost nor undone by them.
    constexpr int kCount = 30000;
    std::vector<std::string> lines = {"0 HEAD"};
    for (int i = 0; i < kCount; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        lines.push_back("1 NAME Given" + std::to_string(i % 97) + " /Name" + std::to_string(i) +
                        "/");
        lines.push_back("1 BIRT");
        lines.push_back("2 DATE " + std::to_string(1700 + i % 200));
    }
    lines.push_back("0 TRLR");
    Reviewing review(Lines(lines));
    TFrame2& page = *review.page;
    RowList& other = *page.OtherList;
    QCOMPARE(other.Count(), kCount);
    QStringList expected;
    for (int i = 0; i < kCount; ++i) {
        if ((i % 97 == 5 || (i % 97 >= 50 && i % 97 <= 59)) && i != 5) {
            expected << QStringLiteral("I%1").arg(i);
        }
    }
    auto sorted = [](QStringList ids) {
        ids.sort();
        return ids;
    };

    page.SearchBox->setText("given5");
    QTest::keyClick(page.SearchBox, Qt::Key_Return);
    QVERIFY(page.Rearranging());
    // Moved while the search is worked out: the search's rows come without them.
    page.OtherListGrid->SelectRows({static_cast<int>(Shown(other).indexOf("I5"))});
    page.OtherListGridClick();
    page.ToLivingButClick();
    page.FinishSearch();
    QCOMPARE(sorted(Shown(other)), sorted(expected));
    QCOMPARE(Shown(*page.LivingList), QStringList{"I5"});
    QCOMPARE(page.Label2->text(),
             QStringLiteral("Other Individuals (%1 of %2)").arg(expected.size()).arg(kCount - 1));

    // The order, worked out away too, holds for the rows a move brings in meanwhile.
    other.sort(kIdentifierColumn, Qt::DescendingOrder);
    QVERIFY(page.Rearranging());
    page.UndoButClick();
    page.FinishSearch();
    expected << "I5";
    const QStringList ids = Shown(other);
    QCOMPARE(sorted(ids), sorted(expected));
    for (qsizetype i = 1; i < ids.size(); ++i) {
        QVERIFY2(ids[i - 1].mid(1).toInt() > ids[i].mid(1).toInt(), qPrintable(ids[i]));
    }
}

void ReviewPageTest::aFirstReviewGrowsTheWindowForEveryColumn() {
    // With no size stored, the main window grows on reaching the review page (as far as the
    // screen allows) to what the page asks: room for every column.
    Reviewing review(SignsOfLife());
    TMainForm& form = *review.form;
    TFrame2& page = *review.page;
    QVERIFY(!HasStoredWindowSize(form.State.Settings));
    const QRect screen = form.screen()->availableGeometry();
    QVERIFY(form.width() > TMainForm::kClientWidth && form.width() <= screen.width());
    QVERIFY(screen.contains(form.geometry().center()));
    for (RowGrid* grid : {page.LivingListGrid, page.OtherListGrid}) {
        QTRY_VERIFY(grid->header()->length() <= grid->viewport()->width());
        QVERIFY(grid->columnWidth(kNameColumn) >=
                grid->fontMetrics().horizontalAdvance(QStringLiteral("Young Child")));
    }
    // A window as large as asked stays as it is; a stored size is the user's.
    const QSize grown = form.size();
    GrowWithin(form, QSize(TMainForm::kClientWidth, TMainForm::kClientHeight));
    QCOMPARE(form.size(), grown);
    StoreWindowSize(form.State.Settings, QSize(700, 560));
    QVERIFY(HasStoredWindowSize(form.State.Settings));
}

QTEST_MAIN(ReviewPageTest)
#include "ReviewPageTest.moc"
