// The window: start-up, the states and captions of the wizard, the buttons, Enter, close.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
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

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void firstStartOpensOnTheOptionsPage();
    void theLayoutHasItsSizesAndTabOrder();
    void captionsFitTheirControls();
    void walkingThroughTheStates();
    void enterPressesTheDefaultButtonOnlyWhenItIsEnabled();
    void enterPressesAFocusedButtonInstead();
    void backThenNextAnalysesAgain();
    void finishAfterARenameWarningReturnsToChoosing();
    void anAnalysisErrorIsReportedAndTheWindowStaysReady_data();
    void anAnalysisErrorIsReportedAndTheWindowStaysReady();
    void anOutputErrorIsReportedAndTheWindowStaysReviewing();
    void theFileIsHeldFromNextToTheEndOfFinish();
    void nextWhileAnotherRunHoldsTheFile();
    void aFileChangedAfterNextIsNotWritten();
    void aFolderThatCannotBeFlushedIsWarnedAbout_data();
    void aFolderThatCannotBeFlushedIsWarnedAbout();
    void closingSavesTheOptionsInOrder();
    void closingOnTheReviewPageWritesNoFile();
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
    QCOMPARE(form.size(), QSize(623, 503));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form.HelpBut->geometry(), QRect(104, 456, 75, 25));
    QCOMPARE(form.RightBut->geometry(), QRect(416, 456, 75, 25));
    QCOMPARE(form.MidBut->geometry(), QRect(272, 456, 75, 25));
    QCOMPARE(form.Frame2_1->geometry(), QRect(19, 25, 585, 424));
    QCOMPARE(form.Frame1_1->geometry(), QRect(0, 0, 585, 424));
    QVERIFY(form.RightBut->isDefault());

    TFrame1& options = *form.Frame1_1;
    TFrame2& review = *form.Frame2_1;
    const std::vector<QWidget*> expected = {
        static_cast<QWidget*>(form.HelpBut),
        form.RightBut,
        review.LivingListGrid,
        review.OtherListGrid,
        review.ToOtherBut,
        review.ToLivingBut,
        form.MidBut,
        options.BrowseBut,
        options.NameAsIsBut,
        options.NameInitialsBut,
        options.NameLivingBut,
        options.KeepRecChk,
        options.DropLivingOnlyChk,
        options.StartDateBox,
        options.FamilyDateBox,
        options.NoDateLivesChk,
        options.CautiousChk,
        options.UseNoteFlagChk,
        options.UseInWebChk,
    };
    // Walk the focus chain from "&Help" and keep the controls that Tab stops at.
    std::vector<QWidget*> chain;
    for (QWidget* w = form.HelpBut; chain.size() < expected.size(); w = w->nextInFocusChain()) {
        QWidget* control = w;
        if (auto* box = qobject_cast<QSpinBox*>(w->parentWidget())) {
            control = box;  // the year box's editor stands for the box
        }
        if ((w->focusPolicy() & Qt::TabFocus) &&
            std::find(chain.begin(), chain.end(), control) == chain.end()) {
            chain.push_back(control);
        }
        QVERIFY(w->nextInFocusChain() != form.HelpBut || chain.size() == expected.size());
    }
    QCOMPARE(chain, expected);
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
    QCOMPARE(form.State.LivingPersons.Count(), size_t{1});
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
    QCOMPARE(form.State.LivingPersons.Count(), size_t{0});

    wizard.Middle();  // the rows stay as they are
    QCOMPARE(review.LivingList->Count(), 0);
    QCOMPARE(review.OtherList->Count(), 3);

    // Another rule, then Next: the lists come from the file and the options again.
    form.Frame1_1->NoDateLivesChk->setChecked(true);
    form.Frame1_1->StartDateBox->setValue(1800);
    form.Frame1_1->StartDateBoxEditingDone();
    wizard.Right();
    QCOMPARE(form.State.PageIndex, 1);
    QCOMPARE(review.LivingList->Count(), 2);  // John (1920) and mary (1800); Ann has died
    QCOMPARE(form.State.LivingPersons.Count(), size_t{2});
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
    QCOMPARE(warning.text, QStringLiteral("Unable to rename family.ged to family.gbk"));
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
        WriteFile(path, std::string("\xFF\xFE"
                                    "0\0 \0H\0E\0",
                                    10));  // UTF-16
    }
    wizard.Right();
    QCOMPARE(wizard.dialogs.errors.size(), 1);
    QVERIFY2(wizard.dialogs.errors.front().contains(QStringLiteral("family.ged")),
             qPrintable(wizard.dialogs.errors.front()));
    ExpectShown(form, {0, Caption(path), "&Quit", "&Next", true, "family.ged"});
    // No view holds a record that a failed pass released: the rows are those of the records
    // still held.
    QCOMPARE(form.Frame2_1->LivingList->Count() + form.Frame2_1->OtherList->Count(),
             static_cast<int>(form.State.AllPersons.Count()));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    if (!removed) {
        QVERIFY(form.State.AllPersons.Count() == 0);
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
        QCOMPARE(form.State.AllPersons.Count(), size_t{0});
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
    QCOMPARE(form.State.LivingPersons.Count(), size_t{2});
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
        shown << message.text;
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
