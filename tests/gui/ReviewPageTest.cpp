// The review page: the two lists, their order and counts, moves in both directions and what they
// do to LivingPersons, hints and what is shown of the file's bytes.
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "pages/Frame2.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "support/TestSupport.h"
#include "ui/DisplayText.h"
#include "ui/help/HelpContext.h"

using namespace kinshade;
using namespace kinshade::test;

namespace {

QStringList Texts(const TRowList& list) {
    QStringList texts;
    for (int i = 0; i < list.Count(); ++i) {
        texts << list.At(i).Text;
    }
    return texts;
}

std::vector<std::string> LivingKeys(const TMainForm& form) {
    std::vector<std::string> keys;
    form.State.LivingPersons.ForEach(
        [&](const std::string& key, TPersData*) { keys.push_back(key); });
    return keys;
}

// Picks a row with the mouse, as the user does.
void ClickRow(TRowGrid* grid, int row) {
    QRect cell = grid->visualRect(grid->model()->index(row, 0));
    QVERIFY(cell.isValid());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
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
    void theHintIsTheWholeRow();
    void bytesFromTheFileAreShownDecoded();
    void aRealFileEndToEnd();
    void aMillionIndividualsFillTheListsQuickly();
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
    QVERIFY(!page.ToOtherBut->isEnabled());
    QVERIFY(!page.ToLivingBut->isEnabled());
    QVERIFY(!page.LivingListGrid->IsActive());
    QVERIFY(!page.OtherListGrid->IsActive());
    QVERIFY(LivingKeys(*review.form).empty());
    QVERIFY(review.wizard.dialogs.messages.empty());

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
    QCOMPARE(review.form->State.LivingPersons.Count(), size_t{1});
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
    QCOMPARE(page.OtherList->At(1).Record, review.form->State.AllPersons.Object(1));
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
    QCOMPARE(review.form->State.LivingPersons.Count(), size_t{0});
}

void ReviewPageTest::theHintIsTheWholeRow() {
    const std::string longName =
        "Maximilian Alexander Bartholomew Constantin /von Hohenzollern-Sigmaringen/";
    Reviewing review(Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME " + longName, "0 TRLR"}));
    TRowGrid* grid = review.page->OtherListGrid;
    const QString row = review.page->OtherList->At(0).Text;
    QVERIFY(grid->fontMetrics().horizontalAdvance(row) > grid->viewport()->width());
    QCOMPARE(grid->model()->index(0, 0).data(Qt::ToolTipRole).toString(), PlainToolTip(row));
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
    for (int i = 0; i < kCount; ++i) {
        std::string id = "I";
        id += std::to_string(i);
        // Names in no particular order: a multiplicative scramble of i.
        std::string name = "Name";
        name += std::to_string((i * 7919LL) % kCount);
        auto* record = new TPersData("", "", std::move(name), false);
        form.State.AllPersons.Append(id, record);
        if (i % 10 == 0) {
            form.State.LivingPersons.Append(id, record);
        }
    }
    QElapsedTimer clock;
    clock.start();
    form.Frame2_1->FillLists();
    const qint64 elapsed = clock.elapsed();
    qInfo("FillLists of %d individuals: %lld ms", kCount, elapsed);
    QCOMPARE(form.Frame2_1->LivingList->Count(), kCount / 10);
    QCOMPARE(form.Frame2_1->OtherList->Count(), kCount - kCount / 10);
    const TRowList& other = *form.Frame2_1->OtherList;
    for (int i = 1; i < other.Count(); i += 9973) {
        QVERIFY(QString::compare(other.At(i - 1).Text, other.At(i).Text, Qt::CaseInsensitive) < 0);
    }
#if !defined(__SANITIZE_ADDRESS__)
    // A bound for slow machines; a sanitized build is left out, being many times slower itself.
    QVERIFY2(elapsed < 10'000, "far slower than one sort");
#endif
}

QTEST_MAIN(ReviewPageTest)
#include "ReviewPageTest.moc"
