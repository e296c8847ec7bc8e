// The options page: choosing a file, the old-backup question and the trash, the year boxes, the
// option controls and the page's layout.
#include <unistd.h>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "GuiTestSupport.h"
#include "pages/Frame1.h"
#include "support/TestSupport.h"
#include "ui/DisplayText.h"
#include "ui/FileFacts.h"
#include "ui/FileOpenDialog.h"
#include "ui/help/HelpContext.h"

using namespace kinshade;
using namespace kinshade::test;

Q_DECLARE_METATYPE(kinshade::MessageButton)

namespace {

bool Exists(const std::string& path) {
    return QFileInfo::exists(QFile::decodeName(path.c_str()));
}

// Gives a file the time it was last changed, on the local clock.
void SetChanged(const std::string& path, const QDateTime& time) {
    QFile file(QFile::decodeName(path.c_str()));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// The line the old-backup question gives a file: its size and time each unbroken where it wraps.
QString FactsLine(const char* name, const char* role, const char* size, const char* time) {
    const auto unbroken = [](QString text) { return text.replace(QLatin1Char(' '), QChar::Nbsp); };
    return QStringLiteral("%1 (%2): %3, %4")
        .arg(QLatin1String(name), QLatin1String(role), unbroken(QLatin1String(size)),
             unbroken(QStringLiteral("changed ") + QLatin1String(time)));
}

const QString kOldBackupQuestion = QStringLiteral(
    "An old version of the input-file exists\r"
    "To replace your choice with the old version click button [Yes]\r"
    "To remove the old version click button [No]");

// Unix permission bits of a folder.
QFile::Permissions Bits(const QString& path) {
    return QFileInfo(path).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                            QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

}  // namespace

class OptionsPageTest : public QObject {
    Q_OBJECT
private slots:
    void theFileDialogIsAskedForGedcomFiles();
    void choosingAFileRemembersItsFolder();
    void theFilterMatchesAnyLetterCase();
    void oldBackupQuestion_data();
    void oldBackupQuestion();
    void withoutATrashEitherAnswerAsksBeforeDeleting_data();
    void withoutATrashEitherAnswerAsksBeforeDeleting();
    void aFreshAccountGetsItsTrash_data();
    void aFreshAccountGetsItsTrash();
    void sizesAndTimesReadTheSameInEveryLocale_data();
    void sizesAndTimesReadTheSameInEveryLocale();
    void noBackupNoQuestion();
    void choosingTheBackupItselfNeverRisksIt();
    void aBackupThatIsTheChosenFileIsNotOffered();
    void fileNamesShowAsPlainText();
    void storedOptionsShowAtStart();
    void storedYears_data();
    void storedYears();
    void enterInAYearBoxStoresItBeforeNext();
    void aTypedYearCountsWhenNextIsPressed_data();
    void aTypedYearCountsWhenNextIsPressed();
    void nameStyleButtons();
    void checkBoxesWriteTheirOptions_data();
    void checkBoxesWriteTheirOptions();
    void acceleratorsAreUniqueAndReachEveryControl();
    void everyOptionExplainsItself();
    void aYearOutOfRangeIsExplained_data();
    void aYearOutOfRangeIsExplained();
    void theWrappedCaptionShowsInFull_data();
    void theWrappedCaptionShowsInFull();
    void aLargeWindowCentresTheOptions();
};

void OptionsPageTest::theFileDialogIsAskedForGedcomFiles() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QTest::mouseClick(form.Frame1_1->BrowseBut, Qt::LeftButton);
    QCOMPARE(wizard.dialogs.requests.size(), size_t{1});
    const FileOpenRequest& request = wizard.dialogs.requests.front();
    QCOMPARE(request.title, QStringLiteral("Choose File to Process"));
    QCOMPARE(request.filter, QStringLiteral("GEDCOM files (*.ged)"));
    // The stored default folder does not exist here: the dialog opens in the home folder.
    QCOMPARE(request.startFolder, QDir::homePath());
    // Cancelled: nothing changes, nothing is written.
    QVERIFY(form.State.InputFileName.empty());
    QVERIFY(!form.RightBut->isEnabled());
    QVERIFY(wizard.SettingsText().empty());
}

void OptionsPageTest::choosingAFileRemembersItsFolder() {
    Wizard wizard;
    QDir(QString::fromStdString(wizard.Path(""))).mkdir(QStringLiteral("data"));
    std::string path = wizard.Write("data/family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(path);
    QCOMPARE(form.Frame1_1->FilenameBox->text(), QStringLiteral("family.ged"));
    const std::string folder = wizard.Path("data/");
    QVERIFY2(wizard.SettingsText().find("input=" + folder) != std::string::npos,
             wizard.SettingsText().c_str());
    QTest::mouseClick(form.Frame1_1->BrowseBut, Qt::LeftButton);
    QCOMPARE(wizard.dialogs.requests.back().startFolder, QString::fromStdString(folder));
}

void OptionsPageTest::theFilterMatchesAnyLetterCase() {
    QTemporaryDir dir;
    for (const char* name : {"a.ged", "B.GED", "c.Ged", "d.txt", "e.ged.bak"}) {
        WriteFile((dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString(), "0 HEAD\n");
    }
    QFileDialog dialog;
    QSignalSpy loaded(&dialog, &QFileDialog::directoryEntered);
    ConfigureFileOpenDialog(dialog, {QStringLiteral("Choose File to Process"),
                                     QStringLiteral("GEDCOM files (*.ged)"), dir.path()});
    dialog.show();
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    QVERIFY(list != nullptr);
    QTRY_COMPARE(list->model()->rowCount(list->rootIndex()), 3);
    QStringList shown;
    for (int row = 0; row < 3; ++row) {
        shown << list->model()->index(row, 0, list->rootIndex()).data().toString();
    }
    shown.sort(Qt::CaseInsensitive);
    QCOMPARE(shown, (QStringList{"a.ged", "B.GED", "c.Ged"}));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose File to Process"));
    QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFile);
    QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("GEDCOM files (*.ged)")});
}

void OptionsPageTest::oldBackupQuestion_data() {
    QTest::addColumn<MessageButton>("answer");
    QTest::addColumn<QString>("chosenHolds");
    QTest::addColumn<bool>("backupStays");
    QTest::addColumn<QString>("trashed");
    QTest::addColumn<QString>("trashHolds");
    // Whichever file makes way goes to the trash, where the user can restore it from.
    QTest::newRow("Yes puts the old version back, the choice in the trash")
        << kButtonYes << "old" << false << "family.ged"
        << "newer work";
    QTest::newRow("No moves the old version to the trash")
        << kButtonNo << "newer work" << false << "family.gbk"
        << "old";
    QTest::newRow("Cancel leaves both") << kButtonCancel << "newer work" << true << ""
                                        << "";
}

void OptionsPageTest::oldBackupQuestion() {
    QFETCH(MessageButton, answer);
    QFETCH(QString, chosenHolds);
    QFETCH(bool, backupStays);
    QFETCH(QString, trashed);
    QFETCH(QString, trashHolds);
    Wizard wizard;
    std::string chosen = wizard.Write("family.ged", "newer work");
    std::string backup = wizard.Write("family.gbk", "old");
    SetChanged(chosen, QDateTime(QDate(2026, 12, 16), QTime(14, 3, 59)));
    SetChanged(backup, QDateTime(QDate(2026, 3, 2), QTime(9, 5)));
    TMainForm& form = wizard.Open();
    wizard.dialogs.answers.push_back(answer);
    wizard.Choose(chosen);

    QCOMPARE(wizard.dialogs.messages.size(), size_t{1});
    const FakeDialogs::Message& question = wizard.dialogs.messages.front();
    // The three lines as they always were, then what each file is, so that the user can tell
    // which holds the newer work.
    QCOMPARE(question.text,
             kOldBackupQuestion + "\r" +
                 FactsLine("family.ged", "your choice", "10 bytes", "16 Dec 2026 14:03") + "\r" +
                 FactsLine("family.gbk", "the old version", "3 bytes", "2 Mar 2026 09:05"));
    QCOMPARE(question.kind, MessageKind::Information);
    QCOMPARE(question.buttons, MessageButtons{kButtonYes | kButtonNo | kButtonCancel});
    QCOMPARE(question.helpContext, kHelpOldBackup);
    // Enter leaves both files.
    QCOMPARE(question.defaultButton, MessageButtons{kButtonCancel});

    QCOMPARE(QString::fromStdString(ReadFile(chosen)), chosenHolds);
    QCOMPARE(Exists(backup), backupStays);
    for (const char* name : {"family.ged", "family.gbk"}) {
        const std::string inTrash = wizard.TrashPath(name);
        QCOMPARE(Exists(inTrash), trashed == QLatin1String(name));
        if (trashed == QLatin1String(name)) {
            QCOMPARE(QString::fromStdString(ReadFile(inTrash)), trashHolds);
        }
    }
    // The chosen file stays chosen.
    QCOMPARE(form.State.InputFileName, chosen);
    QVERIFY(form.RightBut->isEnabled());
    QCOMPARE(form.Frame1_1->FilenameBox->text(), QStringLiteral("family.ged"));
}

void OptionsPageTest::withoutATrashEitherAnswerAsksBeforeDeleting_data() {
    QTest::addColumn<MessageButton>("first");
    QTest::addColumn<MessageButton>("second");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("chosenHolds");
    QTest::addColumn<bool>("backupStays");
    QTest::newRow("No, then Yes deletes the old version") << kButtonNo << kButtonYes << "family.gbk"
                                                          << "new" << false;
    QTest::newRow("No, then No keeps it") << kButtonNo << kButtonNo << "family.gbk"
                                          << "new" << true;
    QTest::newRow("No, then closing the question keeps it")
        << kButtonNo << kButtonCancel << "family.gbk"
        << "new" << true;
    QTest::newRow("Yes, then Yes replaces the choice for good")
        << kButtonYes << kButtonYes << "family.ged"
        << "old" << false;
    QTest::newRow("Yes, then No changes nothing") << kButtonYes << kButtonNo << "family.ged"
                                                  << "new" << true;
    QTest::newRow("Yes, then closing the question changes nothing")
        << kButtonYes << kButtonCancel << "family.ged"
        << "new" << true;
}

void OptionsPageTest::withoutATrashEitherAnswerAsksBeforeDeleting() {
    QFETCH(MessageButton, first);
    QFETCH(MessageButton, second);
    QFETCH(QString, named);
    QFETCH(QString, chosenHolds);
    QFETCH(bool, backupStays);
    Wizard wizard;
    std::string chosen = wizard.Write("family.ged", "new");
    std::string backup = wizard.Write("family.gbk", "old");
    wizard.RemoveTrash();
    TMainForm& form = wizard.Open();
    wizard.dialogs.answers = {first, second};
    wizard.Choose(chosen);

    QCOMPARE(wizard.dialogs.messages.size(), size_t{2});
    QCOMPARE(wizard.dialogs.messages[0].helpContext, kHelpOldBackup);
    const FakeDialogs::Message& question = wizard.dialogs.messages[1];
    QCOMPARE(question.text,
             QStringLiteral("No trash is available for ") + named + ". Delete it for good?");
    QCOMPARE(question.kind, MessageKind::Confirmation);
    QCOMPARE(question.buttons, MessageButtons{kButtonYes | kButtonNo});
    QCOMPARE(question.helpContext, kHelpNoTrash);
    QCOMPARE(question.defaultButton, MessageButtons{kButtonNo});

    QCOMPARE(QString::fromStdString(ReadFile(chosen)), chosenHolds);
    QCOMPARE(Exists(backup), backupStays);
    if (backupStays) {
        QCOMPARE(ReadFile(backup), std::string("old"));
    }
    QCOMPARE(form.State.InputFileName, chosen);
    QVERIFY(form.RightBut->isEnabled());
}

void OptionsPageTest::aFreshAccountGetsItsTrash_data() {
    QTest::addColumn<bool>("dataHomeSet");
    QTest::newRow("no XDG_DATA_HOME: ~/.local/share/Trash") << false;
    QTest::newRow("XDG_DATA_HOME names a folder not made yet") << true;
}

void OptionsPageTest::aFreshAccountGetsItsTrash() {
    // No trash and no data folder yet, as on an account that never used the desktop: the home
    // trash is made, owner-only, rather than the old version deleted for good.
    QFETCH(bool, dataHomeSet);
    Wizard wizard;
    std::string chosen = wizard.Write("family.ged", "new");
    std::string backup = wizard.Write("family.gbk", "old");
    const QString home = QFile::decodeName(wizard.Path("home").c_str());
    QString data = home + QStringLiteral("/.local/share");
    if (dataHomeSet) {
        data = QFile::decodeName(wizard.Path("fresh/data").c_str());
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    } else {
        qunsetenv("XDG_DATA_HOME");
    }
    QVERIFY(!QFileInfo::exists(data));
    wizard.Open();
    wizard.dialogs.answers = {kButtonNo};
    wizard.Choose(chosen);

    QCOMPARE(wizard.dialogs.messages.size(), size_t{1});
    QVERIFY(!Exists(backup));
    QCOMPARE(ReadFile(PathBytes(data + QStringLiteral("/Trash/files/family.gbk"))),
             std::string("old"));
    QVERIFY(QFileInfo::exists(data + QStringLiteral("/Trash/info/family.gbk.trashinfo")));
    const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const char* folder : {"", "/Trash", "/Trash/files", "/Trash/info"}) {
        QCOMPARE(Bits(data + QLatin1String(folder)), ownerOnly);
    }
}

void OptionsPageTest::sizesAndTimesReadTheSameInEveryLocale_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << qint64{0} << "0 bytes";
    QTest::newRow("one") << qint64{1} << "1 byte";
    QTest::newRow("the most in bytes") << qint64{999} << "999 bytes";
    QTest::newRow("the first in kB") << qint64{1000} << "1.0 kB";
    QTest::newRow("rounded down") << qint64{1'234'499} << "1.2 MB";
    QTest::newRow("rounded up") << qint64{1'260'000} << "1.3 MB";
    QTest::newRow("never 1000.0 kB") << qint64{999'950} << "1.0 MB";
    QTest::newRow("just under") << qint64{999'949} << "999.9 kB";
    QTest::newRow("gigabytes") << qint64{4'700'000'000} << "4.7 GB";
}

void OptionsPageTest::sizesAndTimesReadTheSameInEveryLocale() {
    QFETCH(qint64, bytes);
    QFETCH(QString, shown);
    // A language with other month names and another decimal point changes neither.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto restore = qScopeGuard([&] { QLocale::setDefault(saved); });
    QCOMPARE(FileSizeText(bytes), shown);
    QCOMPARE(ChangeTimeText(QDateTime(QDate(2026, 12, 16), QTime(14, 3))),
             QStringLiteral("16 Dec 2026 14:03"));
    QCOMPARE(ChangeTimeText(QDateTime(QDate(2026, 3, 2), QTime(9, 5))),
             QStringLiteral("2 Mar 2026 09:05"));
}

void OptionsPageTest::noBackupNoQuestion() {
    Wizard wizard;
    std::string chosen = wizard.Write("family.ged", "new");
    wizard.Write("family.tmp", "leftover");
    wizard.Open();
    wizard.Choose(chosen);
    QVERIFY(wizard.dialogs.messages.empty());
    QCOMPARE(ReadFile(chosen), std::string("new"));
}

void OptionsPageTest::choosingTheBackupItselfNeverRisksIt() {
    // After a failed rename "family.gbk" may be the only copy. Choosing it asks about its own
    // backup "family.gbk.gbk", never about itself.
    Wizard wizard;
    std::string chosen = wizard.Write("family.gbk", "only copy");
    TMainForm& form = wizard.Open();
    wizard.dialogs.answers.push_back(kButtonYes);
    wizard.Choose(chosen);
    QVERIFY(wizard.dialogs.messages.empty());
    QCOMPARE(ReadFile(chosen), std::string("only copy"));
    QCOMPARE(form.State.InputFileName, chosen);

    wizard.Write("family.gbk.gbk", "older");
    wizard.dialogs.answers.push_back(kButtonYes);
    wizard.Choose(chosen);
    QCOMPARE(wizard.dialogs.messages.size(), size_t{1});
    QCOMPARE(ReadFile(chosen), std::string("older"));
    QVERIFY(!Exists(wizard.Path("family.gbk.gbk")));
}

void OptionsPageTest::aBackupThatIsTheChosenFileIsNotOffered() {
    // "family.gbk" is another name of the chosen file: deleting either would lose it.
    Wizard wizard;
    std::string chosen = wizard.Write("family.ged", "the file");
    std::string other = wizard.Path("family.gbk");
    QCOMPARE(::link(chosen.c_str(), other.c_str()), 0);
    TMainForm& form = wizard.Open();
    wizard.dialogs.answers.push_back(kButtonNo);
    wizard.Choose(chosen);
    QVERIFY(wizard.dialogs.messages.empty());
    QCOMPARE(ReadFile(chosen), std::string("the file"));
    QVERIFY(Exists(other));
    QCOMPARE(form.State.InputFileName, chosen);
}

void OptionsPageTest::fileNamesShowAsPlainText() {
    Wizard wizard;
    std::string chosen = wizard.Write("<b>a[*]b&amp;.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(chosen);
    QLabel* label = form.Frame1_1->FilenameBox;
    QCOMPARE(label->text(), QStringLiteral("<b>a[*]b&amp;.ged"));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->toolTip(), PlainToolTip(QString::fromStdString(chosen)));
    QVERIFY(label->toolTip().contains(QStringLiteral("&lt;b&gt;")));
    QVERIFY(form.windowHandle() != nullptr);
    QCOMPARE(form.windowHandle()->title(),
             QStringLiteral("Kinshade - ") + QString::fromStdString(chosen));
}

void OptionsPageTest::storedOptionsShowAtStart() {
    // Every stored option away from its default shows at start, and showing it changes none.
    const std::vector<std::string> stored = {
        "KeepLive=0", "NameAs=2",         "NoDateLive=1",    "UseNoteFlag=1", "UseInWebField=1",
        "Cautious=1", "DropLivingOnly=1", "DatelessDeath=1", "MaskMentions=1"};
    Wizard wizard;
    wizard.WriteSettings("[Settings]\n" + Lines(stored));
    TMainForm& form = wizard.Open();
    TFrame1& options = *form.Frame1_1;
    QVERIFY(!options.KeepRecChk->isChecked());
    QVERIFY(!options.GroupBox3->isEnabled());
    QVERIFY(options.NameLivingBut->isChecked());
    QVERIFY(options.NoDateLivesChk->isChecked());
    QVERIFY(options.UseNoteFlagChk->isChecked());
    QVERIFY(options.UseInWebChk->isChecked());
    QVERIFY(options.CautiousChk->isChecked());
    QVERIFY(options.DropLivingOnlyChk->isChecked());
    QVERIFY(options.DatelessDeathChk->isChecked());
    QVERIFY(options.MaskMentionsChk->isChecked());
    wizard.Close();
    const std::string settings = wizard.SettingsText();
    for (const std::string& line : stored) {
        QVERIFY2(settings.find(line) != std::string::npos, (line + " in:\n" + settings).c_str());
    }
}

void OptionsPageTest::storedYears_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("startBox");
    QTest::addColumn<int>("familyBox");
    QTest::addColumn<QString>("startDate");
    QTest::addColumn<QString>("familyDate");
    QTest::newRow("in range") << "StartDate=1950\nFamilyDate=1960\n"
                              << 1950 << 1960 << "1950"
                              << "1960";
    QTest::newRow("bounds") << "StartDate=1700\nFamilyDate=2000\n"
                            << 1700 << 2000 << "1700"
                            << "2000";
    QTest::newRow("below and above") << "StartDate=1600\nFamilyDate=2500\n"
                                     << 1700 << 2000 << "1700"
                                     << "2000";
    QTest::newRow("far out") << "StartDate=99999999999999999999\nFamilyDate=-5\n"
                             << 2000 << 1700 << "2000"
                             << "1700";
    QTest::newRow("no numbers") << "StartDate=abc\nFamilyDate=19x0\n"
                                << 1917 << 1937 << "1917"
                                << "1937";
    QTest::newRow("empty family year") << "StartDate=1950\nFamilyDate=\n"
                                       << 1950 << 1937 << "1950"
                                       << "1937";
    QTest::newRow("empty start year keeps both") << "StartDate=\nFamilyDate=1600\n"
                                                 << 1917 << 1937 << ""
                                                 << "1600";
}

void OptionsPageTest::storedYears() {
    QFETCH(QString, settings);
    QFETCH(int, startBox);
    QFETCH(int, familyBox);
    QFETCH(QString, startDate);
    QFETCH(QString, familyDate);
    Wizard wizard;
    wizard.WriteSettings("[Settings]\n" + settings.toStdString());
    TMainForm& form = wizard.Open();
    QVERIFY(wizard.dialogs.errors.isEmpty());
    QCOMPARE(form.Frame1_1->StartDateBox->value(), startBox);
    QCOMPARE(form.Frame1_1->FamilyDateBox->value(), familyBox);
    QCOMPARE(QString::fromStdString(form.State.PruneOptions.StartDate), startDate);
    QCOMPARE(QString::fromStdString(form.State.PruneOptions.FamilyDate), familyDate);
}

namespace {

// Someone born in 1950: living at the threshold 1917, not at 1960.
std::string BornIn1950() {
    return Lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "1 BIRT", "2 DATE 1950", "0 TRLR"});
}

void TypeYear(QSpinBox* box, const char* year) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::fromLatin1(year));
}

}  // namespace

void OptionsPageTest::enterInAYearBoxStoresItBeforeNext() {
    Wizard wizard;
    std::string chosen = wizard.Write("family.ged", BornIn1950());
    TMainForm& form = wizard.Open();
    wizard.Choose(chosen);
    TypeYear(form.Frame1_1->StartDateBox, "1960");
    QTest::keyClick(form.Frame1_1->StartDateBox, Qt::Key_Return);
    QCOMPARE(form.State.PruneOptions.StartDate, std::string("1960"));
    QCOMPARE(form.State.PageIndex, 1);
    QCOMPARE(form.State.Job->LivingPersons().Count(), size_t{0});
}

void OptionsPageTest::aTypedYearCountsWhenNextIsPressed_data() {
    QTest::addColumn<bool>("byAccelerator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("used");
    QTest::newRow("clicked: the box loses the focus") << false << "1960" << 1960;
    // Alt+N does not take the focus from the box, so the box never finishes its edit by itself.
    QTest::newRow("Alt+N: the box keeps the focus") << true << "1960" << 1960;
    // A year out of range goes back to the box's last year, which the analysis then uses.
    QTest::newRow("out of range, clicked") << false << "1600" << 1917;
    QTest::newRow("out of range, Alt+N") << true << "1600" << 1917;
}

void OptionsPageTest::aTypedYearCountsWhenNextIsPressed() {
    QFETCH(bool, byAccelerator);
    QFETCH(QString, typed);
    QFETCH(int, used);
    Wizard wizard;
    std::string chosen = wizard.Write("family.ged", BornIn1950());
    TMainForm& form = wizard.Open();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    wizard.Choose(chosen);
    QSpinBox* box = form.Frame1_1->StartDateBox;
    TypeYear(form.Frame1_1->FamilyDateBox, "1990");
    TypeYear(box, qPrintable(typed));
    QCOMPARE(form.State.PruneOptions.FamilyDate, std::string("1990"));  // left for the other box
    if (byAccelerator) {
        QTest::keyClick(box, Qt::Key_N, Qt::AltModifier);
        QVERIFY(box->hasFocus());
    } else {
        wizard.Right();
    }
    QTRY_COMPARE(form.State.PageIndex, 1);  // an accelerator presses its button a moment later
    QCOMPARE(box->value(), used);
    QCOMPARE(box->text(), QString::number(used));
    QCOMPARE(form.State.PruneOptions.StartDate, std::to_string(used));
    // Born in 1950: living at the threshold 1917, not at 1960.
    QCOMPARE(form.State.Job->LivingPersons().Count(), size_t{used < 1950 ? 1u : 0u});
}

void OptionsPageTest::nameStyleButtons() {
    Wizard wizard;
    wizard.WriteSettings("[Settings]\nNameAs=5\n");
    TMainForm& form = wizard.Open();
    TFrame1& options = *form.Frame1_1;
    // An unknown stored style selects no button and stays until one is clicked.
    for (QRadioButton* button :
         {options.NameAsIsBut, options.NameInitialsBut, options.NameLivingBut}) {
        QVERIFY(!button->isChecked());
    }
    QCOMPARE(form.State.PruneOptions.NameAs, NameStyle{5});
    const std::pair<QRadioButton*, NameStyle> clicks[] = {
        {options.NameLivingBut, NameStyle::Living},
        {options.NameInitialsBut, NameStyle::Initials},
        {options.NameAsIsBut, NameStyle::AsIs}};
    for (auto [button, nameAs] : clicks) {
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(form.State.PruneOptions.NameAs, nameAs);
    }
    // Removing the living disables the names group but keeps the style.
    QTest::mouseClick(options.NameInitialsBut, Qt::LeftButton);
    QTest::mouseClick(options.KeepRecChk, Qt::LeftButton);
    QVERIFY(!options.GroupBox3->isEnabled());
    QVERIFY(!options.NameLivingBut->isEnabled());
    QCOMPARE(form.State.PruneOptions.NameAs, NameStyle::Initials);
}

namespace {

// The settings keys of the check-box options that are set.
QStringList SetCheckOptions(const TPruneOptions& o) {
    const std::pair<const char*, bool> options[] = {
        {"NoDateLive", o.NoDateLive},         {"UseNoteFlag", o.UseNoteFlag},
        {"UseInWebField", o.UseInWebField},   {"Cautious", o.Cautious},
        {"DropLivingOnly", o.DropLivingOnly}, {"MaskMentions", o.MaskMentions}};
    QStringList set;
    for (auto [key, value] : options) {
        if (value) {
            set << QString::fromLatin1(key);
        }
    }
    return set;
}

}  // namespace

void OptionsPageTest::checkBoxesWriteTheirOptions_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    QTest::newRow("undated") << "NoDateLivesChk"
                             << "NoDateLive";
    QTest::newRow("note flag") << "UseNoteFlagChk"
                               << "UseNoteFlag";
    QTest::newRow("inweb") << "UseInWebChk"
                           << "UseInWebField";
    QTest::newRow("cautious") << "CautiousChk"
                              << "Cautious";
    QTest::newRow("drop what only the living use") << "DropLivingOnlyChk"
                                                   << "DropLivingOnly";
    QTest::newRow("names in notes") << "MaskMentionsChk"
                                    << "MaskMentions";
}

void OptionsPageTest::checkBoxesWriteTheirOptions() {
    QFETCH(QString, box);
    QFETCH(QString, key);
    Wizard wizard;
    std::string chosen = wizard.Write("family.ged", SmallFamily());
    TMainForm& form = wizard.Open();
    wizard.Choose(chosen);
    const QString caption = form.windowTitle();
    auto* check = form.Frame1_1->findChild<QCheckBox*>(box);
    QVERIFY(check != nullptr);
    // Each box writes its own option and no other, and leaves the window as it was.
    for (bool expected : {true, false, true}) {
        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(SetCheckOptions(form.State.PruneOptions),
                 expected ? QStringList{key} : QStringList{});
        QCOMPARE(form.windowTitle(), caption);
        QVERIFY(form.RightBut->isEnabled());
        QVERIFY(form.Frame1_1->GroupBox3->isEnabled());
    }
    // Saved at close, and shown again at the next start.
    wizard.Close();
    const std::string line = key.toStdString() + "=1";
    QVERIFY2(wizard.SettingsText().find(line) != std::string::npos, wizard.SettingsText().c_str());
    TMainForm& again = wizard.Open();
    QCOMPARE(SetCheckOptions(again.State.PruneOptions), QStringList{key});
    QVERIFY(again.Frame1_1->findChild<QCheckBox*>(box)->isChecked());
}

void OptionsPageTest::acceleratorsAreUniqueAndReachEveryControl() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Every letter underlined in the window's captions, on either page, calls one control only;
    // a label's letter calls the control it names.
    QMap<int, QString> owners;
    QMap<QWidget*, QKeySequence> letterOf;
    auto claim = [&](QWidget* captioned, const QString& caption, QWidget* control) {
        const QKeySequence accelerator = QKeySequence::mnemonic(caption);
        if (accelerator.isEmpty()) {
            return;
        }
        const int key = accelerator[0].toCombined();
        QVERIFY2(!owners.contains(key),
                 qPrintable(captioned->objectName() + " and " + owners.value(key)));
        owners.insert(key, captioned->objectName());
        letterOf.insert(control, accelerator);
    };
    for (int page : {1, 0}) {
        form.State.PageIndex = page;
        form.ShowPage();
        for (auto* button : form.findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&form) && !owners.values().contains(button->objectName())) {
                claim(button, button->text(), button);
            }
        }
    }
    for (auto* label : form.Frame1_1->findChildren<QLabel*>()) {
        if (label->buddy() != nullptr) {
            claim(label, label->text(), label->buddy());
        }
    }
    // Every control of the options page has a letter, and the letter works as a click would.
    for (auto* control : form.Frame1_1->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || control->objectName().startsWith("qt_")) {
            continue;
        }
        QVERIFY2(letterOf.contains(control), qPrintable(control->objectName()));
        const QKeyCombination letter = letterOf.value(control)[0];
        if (auto* check = qobject_cast<QCheckBox*>(control)) {
            const bool was = check->isChecked();
            QTest::keyClick(&form, letter.key(), letter.keyboardModifiers());
            QTRY_COMPARE(check->isChecked(), !was);
            QTest::keyClick(&form, letter.key(), letter.keyboardModifiers());
            QTRY_COMPARE(check->isChecked(), was);
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            QTest::keyClick(&form, letter.key(), letter.keyboardModifiers());
            QTRY_VERIFY(radio->isChecked());
        } else if (control == form.Frame1_1->BrowseBut) {
            QTest::keyClick(&form, letter.key(), letter.keyboardModifiers());
            QTRY_COMPARE(wizard.dialogs.requests.size(), size_t{1});
        } else {
            QTest::keyClick(&form, letter.key(), letter.keyboardModifiers());
            QTRY_VERIFY2(control->hasFocus(), qPrintable(control->objectName()));
        }
    }
}

void OptionsPageTest::everyOptionExplainsItself() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    for (auto* control : form.Frame1_1->findChildren<QWidget*>()) {
        if ((qobject_cast<QAbstractButton*>(control) || qobject_cast<QSpinBox*>(control))) {
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
        }
    }
    // The year boxes, and the labels over them, give their range.
    for (QWidget* control : {static_cast<QWidget*>(form.Frame1_1->StartDateBox),
                             static_cast<QWidget*>(form.Frame1_1->FamilyDateBox),
                             static_cast<QWidget*>(form.Frame1_1->Label2),
                             static_cast<QWidget*>(form.Frame1_1->Label3)}) {
        QVERIFY2(control->toolTip().endsWith(QStringLiteral("\nYears from 1700 to 2000")),
                 qPrintable(control->toolTip()));
    }
}

void OptionsPageTest::aYearOutOfRangeIsExplained_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("explained");
    // A year past the last is refused as it is typed; one before the first goes back on leaving.
    QTest::newRow("too late") << "StartDateBox"
                              << "2050"
                              << "205" << true;
    QTest::newRow("too early") << "FamilyDateBox"
                               << "1600"
                               << "1600" << true;
    QTest::newRow("in range") << "StartDateBox"
                              << "1950"
                              << "1950" << false;
    QTest::newRow("not yet a whole year") << "FamilyDateBox"
                                          << "19"
                                          << "19" << false;
}

void OptionsPageTest::aYearOutOfRangeIsExplained() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, explained);
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QLabel* hint = form.Frame1_1->YearHint;
    QVERIFY(hint->text().isEmpty());
    QVERIFY(hint->isVisible());
    auto* year = form.Frame1_1->findChild<QSpinBox*>(box);
    TypeYear(year, qPrintable(typed));
    QCOMPARE(year->text(), shown);
    QCOMPARE(hint->text(), explained ? QStringLiteral("Years from 1700 to 2000") : QString());
    // A year in range typed next takes the explanation away.
    TypeYear(year, "1960");
    QVERIFY(hint->text().isEmpty());
}

void OptionsPageTest::theWrappedCaptionShowsInFull_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("the platform's font") << 1.0;
    QTest::newRow("a larger font") << 1.5;
}

void OptionsPageTest::theWrappedCaptionShowsInFull() {
    QFETCH(double, scale);
    const QFont saved = QApplication::font();
    QFont font = saved;
    font.setPointSizeF(saved.pointSizeF() * scale);
    QApplication::setFont(font);
    auto restore = qScopeGuard([&] { QApplication::setFont(saved); });
    Wizard wizard;
    TMainForm& form = wizard.Open();
    TFrame1& options = *form.Frame1_1;
    QCheckBox* drop = options.DropLivingOnlyChk;
    // The caption takes more lines, all inside the box, the box under the names and inside its
    // group, and the group above the page's bottom.
    const QSize needed = drop->sizeHint();
    QVERIFY(needed.height() >= 2 * drop->fontMetrics().height());
    QVERIFY(needed.width() <= drop->width());
    QVERIFY(needed.height() <= drop->height());
    QVERIFY(drop->geometry().top() > options.GroupBox3->geometry().bottom());
    QVERIFY(options.GroupBox2->contentsRect().contains(drop->geometry()));
    QVERIFY(options.GroupBox2->geometry().bottom() < options.height());
    // A click on its last line toggles it, as on its first.
    QTest::mouseClick(drop, Qt::LeftButton, {}, QPoint(drop->width() / 2, drop->height() - 3));
    QVERIFY(form.State.PruneOptions.DropLivingOnly);
}

void OptionsPageTest::aLargeWindowCentresTheOptions() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    TFrame1& options = *form.Frame1_1;
    auto* column = options.findChild<QWidget*>(QStringLiteral("OptionsColumn"));
    auto* file = options.findChild<QGroupBox*>(QStringLiteral("FileGroup"));
    QVERIFY(column != nullptr && file != nullptr);
    // A group per concern, one below the other: the file, who counts as living, what happens to
    // the living.
    QCOMPARE(options.FilenameBox->parentWidget(), file);
    QCOMPARE(options.BrowseBut->parentWidget(), file);
    for (QWidget* group : {static_cast<QWidget*>(file), static_cast<QWidget*>(options.GroupBox4),
                           static_cast<QWidget*>(options.GroupBox2)}) {
        QCOMPARE(group->parentWidget(), column);
    }
    QVERIFY(file->geometry().bottom() < options.GroupBox4->geometry().top());
    QCOMPARE(options.GroupBox4->geometry().top(), options.GroupBox2->geometry().top());
    QVERIFY(options.GroupBox4->geometry().right() < options.GroupBox2->geometry().left());

    // At the first size the column fills the page.
    const int margins = options.width() - column->width();
    QVERIFY2(margins <= 28, qPrintable(QString::number(margins)));

    // Maximised on a large screen: the column keeps a readable width, in the middle, and
    // nothing of it is cut off.
    form.resize(1920, 1050);
    QTRY_COMPARE(form.Frame1_1->width(), 1920 - 38);
    const QRect at = column->geometry();
    QCOMPARE(at.width(), column->maximumWidth());
    QVERIFY(at.width() < options.width() / 2);
    QVERIFY(at.width() > 585);
    QVERIFY(std::abs(at.left() - (options.width() - 1 - at.right())) <= 1);
    // Whole, a little above the middle.
    const int above = at.top();
    const int below = options.height() - 1 - at.bottom();
    QVERIFY(above > 0 && above < below);
    // (Captions that wrap need fewer lines at this width than at the narrowest.)
    QVERIFY(at.height() >= (column->hasHeightForWidth() ? column->heightForWidth(at.width())
                                                        : column->minimumSizeHint().height()));
    // The file's name grows with it; "Browse" stays level with it.
    QVERIFY(options.FilenameBox->width() > 300);
    QCOMPARE(options.BrowseBut->geometry().center().y(),
             options.FilenameBox->geometry().center().y());
}

QTEST_MAIN(OptionsPageTest)
#include "OptionsPageTest.moc"
