// The window: start-up, the states and captions of the wizard, the buttons, Enter, close.
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include "GuiTestSupport.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/Layout.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"
#include "platform/FileLock.h"
#include "support/FakeFileSystem.h"
#include "support/TestSupport.h"
#include "ui/DisplayText.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpSystem.h"

using namespace kinshade;
using namespace kinshade::test;

namespace {

// The parts of the window that tell which state the wizard is in.
struct Shown {
    int page;
    QString caption;
    QString middle;
    QString right;
    bool rightEnabled;
    QString fileLabel;
};

Shown ShownBy(TMainForm& form) {
    return {form.State.PageIndex,  form.windowTitle(),         form.MidBut->text(),
            form.RightBut->text(), form.RightBut->isEnabled(), form.Frame1_1->FilenameBox->text()};
}

void ExpectShown(TMainForm& form, const Shown& expected) {
    Shown shown = ShownBy(form);
    QCOMPARE(shown.page, expected.page);
    QCOMPARE(shown.caption, expected.caption);
    QCOMPARE(shown.middle, expected.middle);
    QCOMPARE(shown.right, expected.right);
    QCOMPARE(shown.rightEnabled, expected.rightEnabled);
    QCOMPARE(shown.fileLabel, expected.fileLabel);
    QCOMPARE(form.Frame1_1->isVisible(), expected.page == 0);
    QCOMPARE(form.Frame2_1->isVisible(), expected.page == 1);
    QCOMPARE(form.SaveAsBut->isVisible(), expected.page == 1);
}

QString Caption(const std::string& path) {
    return QStringLiteral("Kinshade - ") + QString::fromStdString(path);
}

// True when a run other than the wizard's cannot take the file's lock now.
bool HeldForAnotherRun(const std::string& path) {
    return FileLock::TryLock(path) == nullptr;
}

bool Exists(const std::string& path) {
    return QFileInfo::exists(QFile::decodeName(path.c_str()));
}

QString Text(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

// The files in the wizard's folder (its settings, home and trash lie in folders of their own).
QStringList FilesBeside(const Wizard& wizard) {
    return QDir(Text(wizard.Path(""))).entryList(QDir::Files, QDir::Name);
}

// Moves John Smith, the one living person of SmallFamily, out of the living list, and back.
void MoveJohnOut(TFrame2& review) {
    review.LivingListGrid->setCurrentIndex(review.LivingList->index(0));
    review.LivingListGridClick();
    review.ToOtherButClick();
}

void MoveJohnBack(TFrame2& review) {
    review.OtherListGrid->setCurrentIndex(review.OtherList->index(2));  // adams, Brown, Smith
    review.OtherListGridClick();
    review.ToLivingButClick();
}

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartOpensOnTheOptionsPage();
    void theLayoutHasItsSizesAndTabOrder();
    void thePagesGrowWithTheWindow();
    void theWindowSizeIsRemembered_data();
    void theWindowSizeIsRemembered();
    void theWindowOpensCentredOnItsScreen();
    void captionsFitTheirControls();
    void walkingThroughTheStates();
    void enterPressesTheDefaultButtonOnlyWhenItIsEnabled();
    void enterPressesAFocusedButtonInstead();
    void backThenNextAnalysesAgain();
    void movesOfPeopleNoLongerInTheFileAreShown();
    void theSummarySaysWhoMayBeLivingAndMovesThem();
    void finishAfterARenameWarningReturnsToChoosing();
    void anAnalysisErrorIsReportedAndTheWindowStaysReady_data();
    void anAnalysisErrorIsReportedAndTheWindowStaysReady();
    void anOutputErrorIsReportedAndTheWindowStaysReviewing();
    void cancellingTheAnalysisGoesBackToTheOptions();
    void cancellingTheOutputLeavesTheInputUntouched_data();
    void cancellingTheOutputLeavesTheInputUntouched();
    void theSummaryShowsWhatTheOutputPassCounts_data();
    void theSummaryShowsWhatTheOutputPassCounts();
    void enterOnTheReviewPageNeverWritesWithoutTheSummary();
    void saveAsWritesElsewhereAndKeepsReviewing();
    void theFileIsHeldFromNextToTheEndOfFinish();
    void nextWhileAnotherRunHoldsTheFile();
    void aFileChangedAfterNextIsNotWritten();
    void aFolderThatCannotBeFlushedIsWarnedAbout_data();
    void aFolderThatCannotBeFlushedIsWarnedAbout();
    void closingSavesTheOptionsInOrder();
    void closingOnTheReviewPageWritesNoFile();
    void closingWithUnwrittenMovesAsksFirst_data();
    void closingWithUnwrittenMovesAsksFirst();
    void closingWithUnwritableSettingsStillCloses();
    void wholeRunRemovingTheLiving();
    void wholeRunMaskingTheLiving();
};

void MainFormTest::firstStartOpensOnTheOptionsPage() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    ExpectShown(form, {0, "Kinshade", "&Quit", "&Next", false, ""});
    QCOMPARE(form.HelpBut->text(), QStringLiteral("&Help"));
    QVERIFY(form.MidBut->isEnabled());
    QVERIFY(form.Frame1_1->GroupBox3->isEnabled());
    QVERIFY(form.Frame1_1->KeepRecChk->isChecked());
    QVERIFY(form.Frame1_1->NameAsIsBut->isChecked());
    QCOMPARE(form.Frame1_1->StartDateBox->value(), 1917);
    QCOMPARE(form.Frame1_1->FamilyDateBox->value(), 1937);
    QVERIFY(!form.Frame1_1->NoDateLivesChk->isChecked());
    QVERIFY(!form.Frame1_1->UseNoteFlagChk->isChecked());
    QVERIFY(!form.Frame1_1->UseInWebChk->isChecked());
    // The settings folder is made at start; the file waits for the close.
    QVERIFY(QFileInfo(QFile::decodeName(wizard.Path("appdata/Brackwell").c_str())).isDir());
    QVERIFY(wizard.dialogs.messages.empty());
    QVERIFY(wizard.dialogs.errors.isEmpty());
}

void MainFormTest::theLayoutHasItsSizesAndTabOrder() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    // The window opens at its first fixed size, which is now its smallest, and may grow.
    QCOMPARE(form.size(), QSize(623, 503));
    QCOMPARE(form.minimumSize(), QSize(623, 503));
    QVERIFY(form.maximumWidth() > 623 && form.maximumHeight() > 503);
    QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(form.Frame1_1->geometry(), QRect(19, 25, 585, 424));
    // One row of buttons below the page, in reading order.
    int left = 0;
    for (QPushButton* button : {form.HelpBut, form.MidBut, form.RightBut}) {
        QCOMPARE(button->geometry().top(), 456);
        QCOMPARE(button->height(), 25);
        QVERIFY(button->width() >= 75);
        QVERIFY(button->x() > left);
        left = button->geometry().right();
    }
    QVERIFY(form.RightBut->isDefault());
    form.State.PageIndex = 1;
    form.ShowPage();
    QCOMPARE(form.Frame2_1->geometry(), QRect(19, 25, 585, 424));
    QCOMPARE(form.SaveAsBut->geometry().top(), 456);
    QVERIFY(form.SaveAsBut->x() > form.RightBut->geometry().right());

    // Tab goes in reading order: the options page from "Browse", down the left column and the
    // right one, then the review page (its own order), then the buttons, and round again.
    TFrame1& options = *form.Frame1_1;
    const QList<QWidget*> expected = {static_cast<QWidget*>(options.BrowseBut),
                                      options.StartDateBox,
                                      options.FamilyDateBox,
                                      options.NoDateLivesChk,
                                      options.CautiousChk,
                                      options.DatelessDeathChk,
                                      options.UseNoteFlagChk,
                                      options.UseInWebChk,
                                      options.KeepRecChk,
                                      options.NameAsIsBut,
                                      options.NameInitialsBut,
                                      options.NameLivingBut,
                                      options.DropLivingOnlyChk,
                                      options.MaskMentionsChk,
                                      form.HelpBut,
                                      form.MidBut,
                                      form.RightBut,
                                      form.SaveAsBut};
    QList<QWidget*> chain;
    QWidget* w = options.BrowseBut;
    for (int steps = 0; steps < 1000; ++steps, w = w->nextInFocusChain()) {
        if (steps > 0 && w == options.BrowseBut) {
            break;
        }
        QWidget* control = w;
        if (auto* box = qobject_cast<QSpinBox*>(w->parentWidget())) {
            control = box;  // the year box's editor stands for the box
        }
        if ((w->focusPolicy() & Qt::TabFocus) && !chain.contains(control)) {
            chain << control;
        }
    }
    QCOMPARE(w, static_cast<QWidget*>(options.BrowseBut));
    QList<QWidget*> ours;
    QList<int> reviewAt;
    for (QWidget* control : chain) {
        if (form.Frame2_1->isAncestorOf(control)) {
            reviewAt << ours.size();
        } else {
            ours << control;
        }
    }
    QCOMPARE(ours, expected);
    QVERIFY(!reviewAt.isEmpty());
    for (int at : reviewAt) {
        QCOMPARE(at, static_cast<int>(expected.indexOf(form.HelpBut)));
    }
}

void MainFormTest::thePagesGrowWithTheWindow() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    const int fileWidth = form.Frame1_1->FilenameBox->width();
    wizard.Right();
    form.resize(900, 700);
    // The review page's place takes all that the window gains; the buttons stay at the bottom.
    QTRY_COMPARE(form.Frame2_1->size(), QSize(585 + 277, 424 + 197));
    QCOMPARE(form.RightBut->geometry().bottom(), 700 - 22 - 1);
    wizard.Middle();
    QCOMPARE(form.Frame1_1->size(), QSize(585 + 277, 424 + 197));
    QVERIFY(form.Frame1_1->FilenameBox->width() > fileWidth);
    // "Browse" stays level with the file name.
    QCOMPARE(form.Frame1_1->BrowseBut->geometry().center().y(),
             form.Frame1_1->FilenameBox->geometry().center().y());
    // Never smaller than at first.
    form.resize(300, 200);
    QTRY_COMPARE(form.size(), QSize(623, 503));
    QCOMPARE(form.Frame1_1->size(), QSize(585, 424));
}

void MainFormTest::theWindowSizeIsRemembered_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QSize>("opens");
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    QTest::newRow("none yet") << "" << QSize(623, 503);
    QTest::newRow("as stored") << "Width=700\nHeight=560\n" << QSize(700, 560);
    QTest::newRow("never below the smallest") << "Width=100\nHeight=900\n"
                                              << QSize(623, std::min(900, screen.height()));
    QTest::newRow("never beyond the screen") << "Width=20000\nHeight=20000\n"
                                             << screen.expandedTo(QSize(623, 503));
    QTest::newRow("no numbers") << "Width=wide\nHeight=\n" << QSize(623, 503);
}

void MainFormTest::theWindowSizeIsRemembered() {
    QFETCH(QString, stored);
    QFETCH(QSize, opens);
    Wizard wizard;
    wizard.WriteSettings("[Window]\n" + stored.toStdString());
    TMainForm& form = wizard.Open();
    QCOMPARE(form.size(), opens);
    // The size at close is the one the next start opens with.
    form.resize(640, 520);
    QTRY_COMPARE(form.size(), QSize(640, 520));
    wizard.Close();
    const std::string settings = wizard.SettingsText();
    QVERIFY2(settings.find("[Window]") != std::string::npos &&
                 settings.find("Width=640") != std::string::npos &&
                 settings.find("Height=520") != std::string::npos,
             settings.c_str());
    QCOMPARE(wizard.Open().size(), QSize(640, 520));
}

void MainFormTest::theWindowOpensCentredOnItsScreen() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    QVERIFY(screen != nullptr);
    QCOMPARE(form.screen(), screen);
    // The frame is not known before the window shows: the window is centred give or take it.
    const QPoint off = form.frameGeometry().center() - screen->availableGeometry().center();
    const QSize frame = form.frameGeometry().size() - form.size() + QSize(1, 1);
    QVERIFY2(std::abs(off.x()) <= frame.width() && std::abs(off.y()) <= frame.height(),
             qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
}

void MainFormTest::captionsFitTheirControls() {
    // On either page every caption shows in full, every control lies inside its parent and no two
    // controls overlap (neighbours may share a one-pixel seam).
    Wizard wizard;
    TMainForm& form = wizard.Open();
    form.Frame2_1->ShowCounts();
    for (int page : {0, 1}) {
        form.State.PageIndex = page;
        form.ShowPage();
        QList<QWidget*> controls;
        for (QWidget* control : form.findChildren<QWidget*>()) {
            // Only our own controls: Qt's inner parts (a grid's viewport, a year box's editor)
            // are named "qt_...".
            if (control->isVisibleTo(&form) && !control->objectName().isEmpty() &&
                !control->objectName().startsWith(QLatin1String("qt_"))) {
                controls << control;
            }
        }
        for (QWidget* control : controls) {
            const QString name = control->objectName();
            const bool captioned = qobject_cast<QLabel*>(control) ||
                                   qobject_cast<QAbstractButton*>(control) ||
                                   qobject_cast<QGroupBox*>(control);
            if (captioned && name != QLatin1String("FilenameBox")) {
                QVERIFY2(CaptionWidth(control) <= control->width(), qPrintable(name));
            }
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(name + " lies outside its parent"));
            for (QWidget* other : controls) {
                if (other != control && other->parentWidget() == control->parentWidget()) {
                    QRect shared = control->geometry().intersected(other->geometry());
                    QVERIFY2(shared.width() <= 1 || shared.height() <= 1,
                             qPrintable(name + " overlaps " + other->objectName()));
                }
            }
        }
    }
}

void MainFormTest::walkingThroughTheStates() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();

    wizard.Choose(path);  // Choosing -> Ready
    ExpectShown(form, {0, Caption(path), "&Quit", "&Next", true, "family.ged"});
    QCOMPARE(form.Frame1_1->FilenameBox->toolTip(), PlainToolTip(QString::fromStdString(path)));

    wizard.Choose(std::nullopt);  // a cancelled dialog changes nothing
    ExpectShown(form, {0, Caption(path), "&Quit", "&Next", true, "family.ged"});
    QCOMPARE(form.State.InputFileName, path);

    wizard.Right();  // Ready -> Reviewing; the caption stays
    ExpectShown(form, {1, Caption(path), "&Back", "&Finish", true, "family.ged"});

    wizard.Middle();  // Reviewing -> Ready
    ExpectShown(form, {0, Caption(path), "&Quit", "&Next", true, "family.ged"});

    wizard.Right();
    wizard.Right();  // Reviewing -> Choosing
    ExpectShown(form, {0, "Kinshade", "&Quit", "&Next", false, ""});
    QVERIFY(form.State.InputFileName.empty());
    QVERIFY(wizard.dialogs.messages.empty());
    QVERIFY(wizard.dialogs.errors.isEmpty());
}

void MainFormTest::enterPressesTheDefaultButtonOnlyWhenItIsEnabled() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    form.Frame1_1->KeepRecChk->setFocus();
    QTest::keyClick(form.Frame1_1->KeepRecChk, Qt::Key_Return);
    QCOMPARE(form.State.PageIndex, 0);

    wizard.Choose(path);
    form.Frame1_1->KeepRecChk->setFocus();  // "Browse" had it
    QTest::keyClick(form.Frame1_1->KeepRecChk, Qt::Key_Return);
    QCOMPARE(form.State.PageIndex, 1);
    QCOMPARE(form.State.Job->LivingPersons().Count(), size_t{1});
    // On the review page Enter is "&Finish".
    form.Frame2_1->LivingListGrid->setFocus();
    QTest::keyClick(form.Frame2_1->LivingListGrid, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(form.State.PageIndex, 0);
    QVERIFY(QFile::exists(QString::fromStdString(wizard.Path("family.gbk"))));
}

void MainFormTest::enterPressesAFocusedButtonInstead() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    form.HelpBut->setFocus();
    QTest::keyClick(form.HelpBut, Qt::Key_Return);
    QCOMPARE(form.State.PageIndex, 0);
    QVERIFY(form.Help().Window() != nullptr);
}

void MainFormTest::backThenNextAnalysesAgain() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    TFrame2& review = *form.Frame2_1;
    review.LivingListGrid->setCurrentIndex(review.LivingList->index(0));
    review.LivingListGridClick();
    review.ToOtherButClick();
    QCOMPARE(form.State.Job->LivingPersons().Count(), size_t{0});

    wizard.Middle();  // the rows stay as they are
    QCOMPARE(review.LivingList->Count(), 0);
    QCOMPARE(review.OtherList->Count(), 3);

    // Another rule, then Next: the lists come from the file and the options again, and the move
    // is made again: John stays out.
    form.Frame1_1->NoDateLivesChk->setChecked(true);
    form.Frame1_1->StartDateBox->setValue(1800);
    form.Frame1_1->StartDateBoxEditingDone();
    wizard.Right();
    QCOMPARE(form.State.PageIndex, 1);
    QCOMPARE(review.LivingList->Count(), 1);  // mary (1800); Ann has died, John was moved out
    QVERIFY(!form.State.Job->LivingPersons().Contains("I1"));
    QVERIFY(form.State.Job->LivingPersons().Contains("I7"));
    QVERIFY(form.HasUnwrittenMoves());
    QVERIFY(wizard.dialogs.messages.empty());

    // The summary counts the move, and the output publishes John as the user wanted.
    wizard.Right();
    QCOMPARE(wizard.dialogs.summaries.size(), size_t{1});
    QCOMPARE(wizard.dialogs.summaries.front().moved, size_t{1});
    QVERIFY(ReadFile(path).find("London") != std::string::npos);
}

void MainFormTest::movesOfPeopleNoLongerInTheFileAreShown() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    TFrame2& review = *form.Frame2_1;
    MoveJohnOut(review);
    // Ann moved into the living list.
    review.OtherListGrid->setCurrentIndex(review.OtherList->index(1));  // adams, Brown, Smith
    review.OtherListGridClick();
    review.ToLivingButClick();
    wizard.Middle();

    // John's record is taken out of the file meanwhile; Ann's move is made again.
    std::string withoutJohn = SmallFamily();
    const size_t john = withoutJohn.find("0 @I1@ INDI");
    withoutJohn.erase(john, withoutJohn.find("0 @I2@ INDI") - john);
    wizard.Write("family.ged", withoutJohn);
    wizard.Right();
    QCOMPARE(form.State.PageIndex, 1);
    QVERIFY(form.State.Job->LivingPersons().Contains("I2"));
    QCOMPARE(wizard.dialogs.messages.size(), size_t{1});
    const FakeDialogs::Message& shown = wizard.dialogs.messages.front();
    QCOMPARE(shown.kind, MessageKind::Information);
    QCOMPARE(shown.helpContext, kHelpReviewPage);
    QVERIFY2(
        shown.text.endsWith(QStringLiteral("longer in the file:\rI1 Smith, John (12 MAR 1920-)")),
        qPrintable(shown.text));

    // Moves of one file are never made on another.
    wizard.Middle();
    std::string other = wizard.Write("other.ged", SmallFamily());
    wizard.Choose(other);
    wizard.Right();
    QVERIFY(!form.State.Job->LivingPersons().Contains("I2"));
    QVERIFY(form.State.Job->LivingPersons().Contains("I1"));
    QCOMPARE(wizard.dialogs.messages.size(), size_t{1});
}

void MainFormTest::theSummarySaysWhoMayBeLivingAndMovesThem() {
    Wizard wizard;
    // Ann is published by the rules, but her record asks for privacy.
    std::string family = SmallFamily();
    family.insert(family.find("1 NAME Ann /Brown/"), "1 RESN privacy\n");
    const std::string death = "1 DEAT\n2 DATE 1920\n";
    family.erase(family.find(death), death.size());
    std::string path = wizard.Write("family.ged", family);
    wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    wizard.dialogs.writeChoices = {WriteChoice::MoveMayBeLiving, WriteChoice::Write};
    wizard.Right();
    QCOMPARE(wizard.dialogs.summaries.size(), size_t{2});
    const WriteSummary& first = wizard.dialogs.summaries[0];
    QCOMPARE(first.living, size_t{1});
    QCOMPARE(first.published, size_t{2});
    QCOMPARE(first.mayBeLiving, size_t{1});
    const WriteSummary& second = wizard.dialogs.summaries[1];
    QCOMPARE(second.living, size_t{2});
    QCOMPARE(second.mayBeLiving, size_t{0});
    QCOMPARE(second.moved, size_t{1});
    QCOMPARE(ReadFile(path).find("1850"), std::string::npos);
}

void MainFormTest::finishAfterARenameWarningReturnsToChoosing() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    // An old backup that the user chose to keep stands in the way of the new one.
    wizard.Write("family.gbk", "old");
    wizard.Right();
    wizard.Right();
    QCOMPARE(wizard.dialogs.messages.size(), size_t{1});
    const FakeDialogs::Message& warning = wizard.dialogs.messages.back();
    // It says where each text is.
    QCOMPARE(warning.text, QStringLiteral("Unable to rename family.ged to family.gbk\rThe version "
                                          "to share is in ") +
                               Text(wizard.Path("family.tmp")) +
                               QStringLiteral(".\rYour original, whole, is ") + Text(path) +
                               QLatin1Char('.'));
    QCOMPARE(warning.kind, MessageKind::Warning);
    QCOMPARE(warning.buttons, MessageButtons{kButtonOk});
    QCOMPARE(warning.helpContext, kHelpRenameWarning);
    ExpectShown(form, {0, "Kinshade", "&Quit", "&Next", false, ""});
    QCOMPARE(ReadFile(path), SmallFamily());
    QCOMPARE(ReadFile(wizard.Path("family.gbk")), std::string("old"));
    QVERIFY(QFile::exists(QString::fromStdString(wizard.Path("family.tmp"))));
    QVERIFY(!HeldForAnotherRun(path));
}

void MainFormTest::anAnalysisErrorIsReportedAndTheWindowStaysReady_data() {
    QTest::addColumn<bool>("removed");
    QTest::newRow("the file was removed: it cannot even be held") << true;
    QTest::newRow("the reader refuses it: held, then let go") << false;
}

void MainFormTest::anAnalysisErrorIsReportedAndTheWindowStaysReady() {
    QFETCH(bool, removed);
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    wizard.Middle();
    if (removed) {
        QFile::remove(QString::fromStdString(path));
    } else {
        WriteFile(path, std::string("PK\x03\x04 an archive, not a family tree"));
    }
    wizard.Right();
    QCOMPARE(wizard.dialogs.errors.size(), 1);
    QVERIFY2(wizard.dialogs.errors.front().contains(QStringLiteral("family.ged")),
             qPrintable(wizard.dialogs.errors.front()));
    ExpectShown(form, {0, Caption(path), "&Quit", "&Next", true, "family.ged"});
    // No view holds a record that a failed pass released: the rows are those of the records
    // still held.
    QCOMPARE(form.Frame2_1->LivingList->Count() + form.Frame2_1->OtherList->Count(),
             form.State.Job ? static_cast<int>(form.State.Analysed().AllPersons().Count()) : 0);
    if (!removed) {
        QCOMPARE(form.State.Job, nullptr);
    }
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    if (!removed) {
        QVERIFY(!HeldForAnotherRun(path));
    }
}

void MainFormTest::anOutputErrorIsReportedAndTheWindowStaysReviewing() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    FakeFileSystem files;
    files.readOnly = true;
    TMainForm& form = wizard.Open(files);
    wizard.Choose(path);
    wizard.Right();
    wizard.Right();
    QCOMPARE(wizard.dialogs.errors.size(), 1);
    QVERIFY2(wizard.dialogs.errors.front().contains(QStringLiteral("Permission denied")),
             qPrintable(wizard.dialogs.errors.front()));
    QCOMPARE(wizard.dialogs.errorHelp, std::vector<int>{kHelpNone});
    ExpectShown(form, {1, Caption(path), "&Back", "&Finish", true, "family.ged"});
    QCOMPARE(form.State.InputFileName, path);
    QCOMPARE(form.Frame2_1->LivingList->Count(), 1);
    QCOMPARE(ReadFile(path), SmallFamily());
    QVERIFY(!QFile::exists(QString::fromStdString(wizard.Path("family.gbk"))));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The user may try again: the file stays held.
    QVERIFY(HeldForAnotherRun(path));
}

void MainFormTest::cancellingTheAnalysisGoesBackToTheOptions() {
    Wizard wizard;
    std::string path = wizard.Write("many.ged", ManyIndividuals(20000));
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    HeldProgress held(form.BusyIndicator());
    form.State.Progress = &held;
    PressCancelWhenShown(form.BusyIndicator());
    wizard.Right();
    QVERIFY(held.Held());
    // As before "&Next": the options page, the file free for another run, nothing to report.
    ExpectShown(form, {0, Caption(path), "&Quit", "&Next", true, "many.ged"});
    QVERIFY(!HeldForAnotherRun(path));
    QVERIFY(wizard.dialogs.errors.isEmpty());
    QVERIFY(wizard.dialogs.messages.empty());
    QVERIFY(form.BusyIndicator().Dialog() == nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(!form.HasUnwrittenMoves());

    // Not cancelled, it reaches the review page.
    form.State.Progress = &form.BusyIndicator();
    wizard.Right();
    QCOMPARE(form.State.PageIndex, 1);
    QCOMPARE(form.Frame2_1->LivingList->Count() + form.Frame2_1->OtherList->Count(), 20000);
}

void MainFormTest::cancellingTheOutputLeavesTheInputUntouched_data() {
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("Finish") << false;
    QTest::newRow("Save as") << true;
}

void MainFormTest::cancellingTheOutputLeavesTheInputUntouched() {
    QFETCH(bool, saveAs);
    Wizard wizard;
    const std::string original = ManyIndividuals(20000);
    std::string path = wizard.Write("many.ged", original);
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    const QStringList files = FilesBeside(wizard);
    HeldProgress held(form.BusyIndicator());
    form.State.Progress = &held;
    PressCancelWhenShown(form.BusyIndicator());
    if (saveAs) {
        wizard.dialogs.saveFiles.push_back(Text(wizard.Path("shared.ged")));
        QTest::mouseClick(form.SaveAsBut, Qt::LeftButton);
    } else {
        wizard.Right();
    }
    QVERIFY(held.Held());
    // Stopped in the middle of writing: no temporary file, no backup, no output; the input as it
    // was, still held, and the review page as it was.
    QCOMPARE(FilesBeside(wizard), files);
    QCOMPARE(ReadFile(path), original);
    QVERIFY(HeldForAnotherRun(path));
    ExpectShown(form, {1, Caption(path), "&Back", "&Finish", true, "many.ged"});
    QVERIFY(wizard.dialogs.errors.isEmpty());
    QVERIFY(wizard.dialogs.written.empty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void MainFormTest::theSummaryShowsWhatTheOutputPassCounts_data() {
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("moveJohnOut");
    QTest::addColumn<size_t>("living");
    QTest::addColumn<size_t>("published");
    QTest::newRow("masking") << false << false << size_t{1} << size_t{2};
    QTest::newRow("removing") << true << false << size_t{1} << size_t{2};
    QTest::newRow("masking, John moved out") << false << true << size_t{0} << size_t{3};
    QTest::newRow("removing, John moved out") << true << true << size_t{0} << size_t{3};
}

void MainFormTest::theSummaryShowsWhatTheOutputPassCounts() {
    QFETCH(bool, remove);
    QFETCH(bool, moveJohnOut);
    QFETCH(size_t, living);
    QFETCH(size_t, published);
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    if (remove) {
        QTest::mouseClick(form.Frame1_1->KeepRecChk, Qt::LeftButton);
    }
    wizard.Right();
    if (moveJohnOut) {
        MoveJohnOut(*form.Frame2_1);
    }
    wizard.Right();
    QCOMPARE(wizard.dialogs.summaries.size(), size_t{1});
    const WriteSummary& summary = wizard.dialogs.summaries.front();
    QCOMPARE(summary.file, QStringLiteral("family.ged"));
    QCOMPARE(summary.removes, remove);
    QCOMPARE(summary.living, living);
    QCOMPARE(summary.published, published);
    QCOMPARE(summary.backup, QStringLiteral("family.gbk"));
    // What the output pass then counted, and where the files went.
    QCOMPARE(wizard.dialogs.written.size(), size_t{1});
    const WrittenReport& report = wizard.dialogs.written.front();
    QCOMPARE(report.removed, summary.removes);
    QCOMPARE(report.living, summary.living);
    QCOMPARE(report.output, Text(path));
    QCOMPARE(report.original, Text(wizard.Path("family.gbk")));
    QCOMPARE(QDir(report.folder), QDir(Text(wizard.Path(""))));
    QCOMPARE(ReadFile(wizard.Path("family.gbk")), SmallFamily());
}

void MainFormTest::enterOnTheReviewPageNeverWritesWithoutTheSummary() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    // Enter, then "Cancel" on the summary: back on the review page, nothing written.
    wizard.dialogs.writeAnswers = {false};
    form.Frame2_1->LivingListGrid->setFocus();
    QTest::keyClick(form.Frame2_1->LivingListGrid, Qt::Key_Return);
    QCOMPARE(wizard.dialogs.summaries.size(), size_t{1});
    ExpectShown(form, {1, Caption(path), "&Back", "&Finish", true, "family.ged"});
    QCOMPARE(ReadFile(path), SmallFamily());
    QVERIFY(!Exists(wizard.Path("family.gbk")));
    QVERIFY(HeldForAnotherRun(path));
    QVERIFY(wizard.dialogs.written.empty());
    // Enter again, and "Write".
    QTest::keyClick(form.Frame2_1->LivingListGrid, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(wizard.dialogs.summaries.size(), size_t{2});
    QCOMPARE(form.State.PageIndex, 0);
    QCOMPARE(ReadFile(wizard.Path("family.gbk")), SmallFamily());
    QCOMPARE(wizard.dialogs.written.size(), size_t{1});
}

void MainFormTest::saveAsWritesElsewhereAndKeepsReviewing() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    const std::string shared = wizard.Path("shared.ged");
    wizard.dialogs.saveFiles = {Text(shared), QString(), Text(path)};
    QTest::mouseClick(form.SaveAsBut, Qt::LeftButton);

    QCOMPARE(wizard.dialogs.saveRequests.size(), size_t{1});
    const FileSaveRequest& request = wizard.dialogs.saveRequests.front();
    QCOMPARE(request.title, QStringLiteral("Save Shared Copy As"));
    QCOMPARE(request.filter, QStringLiteral("GEDCOM files (*.ged)"));
    QCOMPARE(QDir(request.startFolder), QDir(Text(wizard.Path(""))));
    QCOMPARE(request.fileName, QStringLiteral("family-shared.ged"));
    // No summary: the file dialog was the question. The input and its folder stay as they were.
    QVERIFY(wizard.dialogs.summaries.empty());
    QCOMPARE(ReadFile(path), SmallFamily());
    QCOMPARE(FilesBeside(wizard), (QStringList{"family.ged", "shared.ged"}));
    QVERIFY(ReadFile(shared).find("2 PLAC London") == std::string::npos);
    QCOMPARE(wizard.dialogs.written.size(), size_t{1});
    QCOMPARE(wizard.dialogs.written.front().output, Text(shared));
    QCOMPARE(wizard.dialogs.written.front().original, Text(path));
    ExpectShown(form, {1, Caption(path), "&Back", "&Finish", true, "family.ged"});
    QVERIFY(HeldForAnotherRun(path));

    // A cancelled dialog writes nothing; the input itself is refused.
    QTest::mouseClick(form.SaveAsBut, Qt::LeftButton);
    QCOMPARE(wizard.dialogs.written.size(), size_t{1});
    QTest::mouseClick(form.SaveAsBut, Qt::LeftButton);
    QCOMPARE(wizard.dialogs.errors.size(), 1);
    QVERIFY2(wizard.dialogs.errors.front().contains(QStringLiteral("must not be the input")),
             qPrintable(wizard.dialogs.errors.front()));
    QCOMPARE(ReadFile(path), SmallFamily());
    QCOMPARE(form.State.PageIndex, 1);
}

void MainFormTest::theFileIsHeldFromNextToTheEndOfFinish() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    QVERIFY(!HeldForAnotherRun(path));
    wizard.Right();
    QVERIFY(HeldForAnotherRun(path));
    wizard.Middle();
    QVERIFY(!HeldForAnotherRun(path));
    wizard.Right();
    QVERIFY(HeldForAnotherRun(path));
    wizard.Right();
    QCOMPARE(form.State.PageIndex, 0);
    // The lock went with the original, which is now the backup.
    QVERIFY(!HeldForAnotherRun(wizard.Path("family.gbk")));
    QVERIFY(wizard.dialogs.errors.isEmpty());
}

void MainFormTest::nextWhileAnotherRunHoldsTheFile() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    {
        std::unique_ptr<FileLock> otherRun = FileLock::TryLock(path);
        QVERIFY(otherRun != nullptr);
        wizard.Right();
        QCOMPARE(wizard.dialogs.errors,
                 QStringList{QString::fromStdString(path) + " is being pruned by another run"});
        QCOMPARE(wizard.dialogs.errorHelp, std::vector<int>{kHelpInputLocked});
        ExpectShown(form, {0, Caption(path), "&Quit", "&Next", true, "family.ged"});
        QCOMPARE(form.State.Job, nullptr);
    }
    // Once the other run has ended, "&Next" goes on.
    wizard.Right();
    QCOMPARE(form.State.PageIndex, 1);
    QCOMPARE(wizard.dialogs.errors.size(), 1);
}

void MainFormTest::aFileChangedAfterNextIsNotWritten() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    // Saved again by another program while the user reviews: a new living person.
    const std::string saved =
        Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME John /Smith/", "1 BIRT", "2 DATE 1920",
               "0 @I9@ INDI", "1 NAME Eve /Stone/", "1 BIRT", "2 DATE 1990", "0 TRLR"});
    WriteFile(path, saved);
    wizard.Right();
    QCOMPARE(wizard.dialogs.errors,
             QStringList{QString::fromStdString(path) +
                         " changed since it was analysed; analyse it again"});
    QCOMPARE(wizard.dialogs.errorHelp, std::vector<int>{kHelpInputChanged});
    ExpectShown(form, {1, Caption(path), "&Back", "&Finish", true, "family.ged"});
    QCOMPARE(ReadFile(path), saved);
    QVERIFY(!Exists(wizard.Path("family.tmp")));
    QVERIFY(!Exists(wizard.Path("family.gbk")));
    QVERIFY(HeldForAnotherRun(path));

    // Analysed again, the new text is reviewed and written.
    wizard.Middle();
    wizard.Right();
    QCOMPARE(form.State.Job->LivingPersons().Count(), size_t{2});
    wizard.Right();
    QCOMPARE(form.State.PageIndex, 0);
    QCOMPARE(ReadFile(wizard.Path("family.gbk")), saved);
    QCOMPARE(wizard.dialogs.errors.size(), 1);
}

void MainFormTest::aFolderThatCannotBeFlushedIsWarnedAbout_data() {
    QTest::addColumn<int>("failRename");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<std::vector<int>>("helpContexts");
    const QString flush = QStringLiteral(
        "The folder of family.ged could not be flushed to the disk: the files are in place but "
        "may not survive a power cut");
    QTest::newRow("after both renames")
        << 0 << QStringList{flush} << std::vector<int>{kHelpFolderFlush};
    QTest::newRow("after a failed rename, which is told first")
        << 2 << QStringList{QStringLiteral("Unable to rename family.tmp to family.ged"), flush}
        << std::vector<int>{kHelpRenameWarning, kHelpFolderFlush};
}

void MainFormTest::aFolderThatCannotBeFlushedIsWarnedAbout() {
    QFETCH(int, failRename);
    QFETCH(QStringList, warnings);
    QFETCH(std::vector<int>, helpContexts);
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    FakeFileSystem files;
    files.failFolderSync = true;
    files.failRenameNumber = failRename;
    TMainForm& form = wizard.Open(files);
    wizard.Choose(path);
    wizard.Right();
    wizard.Right();
    QStringList shown;
    std::vector<int> contexts;
    for (const FakeDialogs::Message& message : wizard.dialogs.messages) {
        shown << message.text.section(QLatin1Char('\r'), 0, 0);
        contexts.push_back(message.helpContext);
        QCOMPARE(message.kind, MessageKind::Warning);
        QCOMPARE(message.buttons, MessageButtons{kButtonOk});
    }
    QCOMPARE(shown, warnings);
    QCOMPARE(contexts, helpContexts);
    // The run has ended all the same.
    ExpectShown(form, {0, "Kinshade", "&Quit", "&Next", false, ""});
    QVERIFY(wizard.dialogs.errors.isEmpty());
    QCOMPARE(ReadFile(wizard.Path("family.gbk")), SmallFamily());
    QVERIFY(!HeldForAnotherRun(wizard.Path("family.gbk")));
}

void MainFormTest::closingSavesTheOptionsInOrder() {
    Wizard wizard;
    {
        TMainForm& form = wizard.Open();
        TFrame1& options = *form.Frame1_1;
        QTest::mouseClick(options.KeepRecChk, Qt::LeftButton);
        QVERIFY(!form.State.PruneOptions.KeepsLiving());
        QVERIFY(!options.GroupBox3->isEnabled());
        QTest::mouseClick(options.KeepRecChk, Qt::LeftButton);
        QVERIFY(options.GroupBox3->isEnabled());
        QTest::mouseClick(options.NameInitialsBut, Qt::LeftButton);
        QTest::mouseClick(options.UseInWebChk, Qt::LeftButton);
        options.StartDateBox->setValue(1950);
        options.StartDateBoxEditingDone();
        wizard.Close();
    }
    const std::string settings = wizard.SettingsText();
    const std::vector<std::string> inOrder = {"[Settings]",    "StartDate=1950", "FamilyDate=1937",
                                              "NoDateLive=0",  "KeepLive=1",     "NameAs=1",
                                              "UseNoteFlag=0", "UseInWebField=1"};
    size_t at = 0;
    for (const std::string& line : inOrder) {
        size_t found = settings.find(line, at);
        QVERIFY2(found != std::string::npos, (line + " in order in:\n" + settings).c_str());
        at = found + line.size();
    }
    // The next start shows them.
    TMainForm& form = wizard.Open();
    QVERIFY(form.Frame1_1->NameInitialsBut->isChecked());
    QVERIFY(form.Frame1_1->UseInWebChk->isChecked());
    QCOMPARE(form.Frame1_1->StartDateBox->value(), 1950);
}

void MainFormTest::closingWithUnwritableSettingsStillCloses() {
    Wizard wizard;
    wizard.Open();
    // The settings folder goes away while the window is open: the save fails at close.
    QDir(QFile::decodeName(wizard.Path("appdata/Brackwell").c_str())).removeRecursively();
    wizard.Write("appdata/Brackwell", "not a folder");
    wizard.Close();
    QVERIFY(wizard.dialogs.errors.isEmpty());
    QVERIFY(wizard.dialogs.messages.empty());
}

void MainFormTest::closingOnTheReviewPageWritesNoFile() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    wizard.Close();
    QCOMPARE(ReadFile(path), SmallFamily());
    QVERIFY(!QFile::exists(QString::fromStdString(wizard.Path("family.gbk"))));
    QVERIFY(!QFile::exists(QString::fromStdString(wizard.Path("family.tmp"))));
    QVERIFY(wizard.SettingsText().find("KeepLive=1") != std::string::npos);
}

void MainFormTest::closingWithUnwrittenMovesAsksFirst_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("asks");
    QTest::newRow("no move") << "" << false;
    QTest::newRow("a move") << "out" << true;
    QTest::newRow("a move and back") << "out back" << false;
    QTest::newRow("a move, saved elsewhere") << "out save" << false;
    QTest::newRow("saved elsewhere, then a move") << "save out" << true;
}

void MainFormTest::closingWithUnwrittenMovesAsksFirst() {
    QFETCH(QString, moves);
    QFETCH(bool, asks);
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    wizard.Right();
    for (const QString& move : moves.split(' ', Qt::SkipEmptyParts)) {
        if (move == "out") {
            MoveJohnOut(*form.Frame2_1);
        } else if (move == "back") {
            MoveJohnBack(*form.Frame2_1);
        } else {
            wizard.dialogs.saveFiles.push_back(Text(wizard.Path("shared.ged")));
            QTest::mouseClick(form.SaveAsBut, Qt::LeftButton);
        }
    }
    QCOMPARE(form.HasUnwrittenMoves(), asks);
    wizard.dialogs.answers = {kButtonNo, kButtonYes};
    form.close();
    if (asks) {
        // "No" keeps the window and the moves; "Yes" closes.
        QCOMPARE(wizard.dialogs.messages.size(), size_t{1});
        const FakeDialogs::Message& question = wizard.dialogs.messages.front();
        QVERIFY(question.text.startsWith(QStringLiteral("Close without writing the file?\r")));
        QVERIFY(question.text.contains(QStringLiteral("No goes back to the review")));
        QCOMPARE(question.kind, MessageKind::Confirmation);
        QCOMPARE(question.buttons, MessageButtons{kButtonYes | kButtonNo});
        QCOMPARE(question.defaultButton, MessageButtons{kButtonNo});
        QCOMPARE(question.helpContext, kHelpCloseUnwritten);
        QVERIFY(form.isVisible());
        QCOMPARE(form.State.Job->LivingPersons().Count(), size_t{0});
        form.close();
        QCOMPARE(wizard.dialogs.messages.size(), size_t{2});
    } else {
        QVERIFY(wizard.dialogs.messages.empty());
    }
    QVERIFY(!form.isVisible());
    QCOMPARE(ReadFile(path), SmallFamily());
    QVERIFY(!Exists(wizard.Path("family.gbk")));
}

namespace {

bool HasLine(const std::string& text, const std::string& line) {
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find_first_of("\r\n", start);
        std::string current = text.substr(start, end - start);
        while (!current.empty() && current.back() == ' ') {
            current.pop_back();
        }
        if (current == line) {
            return true;
        }
        if (end == std::string::npos) {
            break;
        }
        start = text.find_first_not_of("\r\n", end);
    }
    return false;
}

}  // namespace

void MainFormTest::wholeRunRemovingTheLiving() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    QTest::mouseClick(form.Frame1_1->BrowseBut, Qt::LeftButton);  // cancelled first
    wizard.Choose(path);
    QTest::mouseClick(form.Frame1_1->KeepRecChk, Qt::LeftButton);
    wizard.Right();
    QCOMPARE(form.Frame2_1->Label1->text(), QStringLiteral("Living Individuals (1)"));
    wizard.Right();

    QCOMPARE(ReadFile(wizard.Path("family.gbk")), SmallFamily());
    const std::string pruned = ReadFile(path);
    QVERIFY(!HasLine(pruned, "0 @I1@ INDI"));
    QVERIFY(!HasLine(pruned, "1 NAME John /Smith/"));
    QVERIFY(!HasLine(pruned, "1 HUSB @I1@"));
    QVERIFY(HasLine(pruned, "0 @I2@ INDI"));
    QVERIFY(HasLine(pruned, "1 WIFE @I2@"));
    QVERIFY(HasLine(pruned, "0 TRLR"));
    QVERIFY(!QFile::exists(QString::fromStdString(wizard.Path("family.tmp"))));
    QVERIFY(wizard.dialogs.messages.empty());
}

void MainFormTest::wholeRunMaskingTheLiving() {
    Wizard wizard;
    std::string path = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    QTest::mouseClick(form.Frame1_1->NameLivingBut, Qt::LeftButton);
    wizard.Right();
    wizard.Right();
    const std::string pruned = ReadFile(path);
    QVERIFY(HasLine(pruned, "0 @I1@ INDI"));
    QVERIFY(HasLine(pruned, "1 NAME Living - details withheld"));
    // The new name says it already: no note of its own.
    QVERIFY(!HasLine(pruned, "1 NOTE Living Person - details withheld"));
    QVERIFY(!HasLine(pruned, "2 PLAC London"));
    QVERIFY(HasLine(pruned, "1 NOTE Living Spouse(s) - details withheld"));
    QCOMPARE(ReadFile(wizard.Path("family.gbk")), SmallFamily());
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
