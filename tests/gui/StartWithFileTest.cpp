// Starting the wizard with a file named on the command line ("Open with", the menu entry): the
// file is chosen as "Browse" would choose it, old backup question included.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "GuiTestSupport.h"
#include "pages/Frame1.h"
#include "support/TestSupport.h"
#include "ui/help/HelpContext.h"

using namespace kinshade;
using namespace kinshade::test;

class StartWithFileTest : public QObject {
    Q_OBJECT
private slots:
    void theFileIsChosen_data();
    void theFileIsChosen();
    void anOldBackupIsAskedAbout();
    void aNameThatIsNoFileIsReported_data();
    void aNameThatIsNoFileIsReported();
};

void StartWithFileTest::theFileIsChosen_data() {
    QTest::addColumn<bool>("relative");
    QTest::newRow("absolute path") << false;
    // A file manager passes full paths; a shell may pass one relative to its folder.
    QTest::newRow("relative to the current folder") << true;
}

void StartWithFileTest::theFileIsChosen() {
    QFETCH(bool, relative);
    Wizard wizard;
    QVERIFY(QDir().mkpath(QString::fromStdString(wizard.Path("trees"))));
    const std::string file = wizard.Write("trees/Family.GED", SmallFamily());
    const QString folder = QString::fromStdString(wizard.Path("trees/"));
    const QString saved = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(wizard.Path("")));
    TMainForm& form = wizard.Open();

    form.ChooseGivenFile(relative ? QStringLiteral("trees/Family.GED")
                                  : QString::fromStdString(file));
    QDir::setCurrent(saved);

    QCOMPARE(form.State.InputFileName, file);
    QCOMPARE(form.Frame1_1->FilenameBox->text(), QStringLiteral("Family.GED"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Kinshade - ") + QString::fromStdString(file));
    QVERIFY(form.RightBut->isEnabled());
    QVERIFY(wizard.dialogs.requests.empty());
    QVERIFY(wizard.dialogs.messages.empty());
    QVERIFY(wizard.dialogs.errors.isEmpty());
    // As after "Browse", the file dialog opens in its folder next time.
    QCOMPARE(QString::fromStdString(form.State.Settings.StartFolder()), folder);

    // And it goes on to the review like a file chosen with "Browse".
    wizard.Right();
    QCOMPARE(form.State.PageIndex, 1);
}

void StartWithFileTest::anOldBackupIsAskedAbout() {
    Wizard wizard;
    const std::string file = wizard.Write("family.ged", "newer work");
    const std::string backup = wizard.Write("family.gbk", "old");
    TMainForm& form = wizard.Open();
    wizard.dialogs.answers.push_back(kButtonNo);

    form.ChooseGivenFile(QString::fromStdString(file));

    QCOMPARE(wizard.dialogs.messages.size(), size_t{1});
    const FakeDialogs::Message& question = wizard.dialogs.messages.front();
    QVERIFY(question.text.startsWith(QStringLiteral("An old version of the input-file exists")));
    QCOMPARE(question.helpContext, kHelpOldBackup);
    QCOMPARE(question.defaultButton, MessageButtons{kButtonCancel});
    // "No" moved the old version to the trash, as after "Browse".
    QVERIFY(!QFile::exists(QString::fromStdString(backup)));
    QCOMPARE(ReadFile(wizard.TrashPath("family.gbk")), std::string("old"));
    QCOMPARE(form.State.InputFileName, file);
    QVERIFY(form.RightBut->isEnabled());
}

void StartWithFileTest::aNameThatIsNoFileIsReported_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "gone.ged"
                             << "no such file";
    QTest::newRow("folder") << "trees"
                            << "not a file: choose a GEDCOM file";
}

void StartWithFileTest::aNameThatIsNoFileIsReported() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    Wizard wizard;
    QVERIFY(QDir().mkpath(QString::fromStdString(wizard.Path("trees"))));
    TMainForm& form = wizard.Open();
    const QString path = QString::fromStdString(wizard.Path(name.toStdString()));

    form.ChooseGivenFile(path);

    QCOMPARE(wizard.dialogs.errors, QStringList{path + QStringLiteral(": ") + message});
    QVERIFY(form.State.InputFileName.empty());
    QVERIFY(!form.RightBut->isEnabled());
    QVERIFY(form.Frame1_1->FilenameBox->text().isEmpty());
}

QTEST_MAIN(StartWithFileTest)
#include "StartWithFileTest.moc"
