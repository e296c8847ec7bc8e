// Help: F1 finds the topic of the focused control by going up its parents, "&Help" shows the
// contents, every page is bundled and its links lead somewhere, and closing the window closes help.
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include "GuiTestSupport.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/RowGrid.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpSystem.h"

using namespace kinshade;
using namespace kinshade::test;

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void f1ShowsTheTopicOfTheFocusedControl_data();
    void f1ShowsTheTopicOfTheFocusedControl();
    void f1InAMessageShowsItsTopic();
    void theHelpButtonShowsTheContents();
    void everyTopicIsARealPage();
    void closingTheWindowClosesHelp();
};

void HelpTest::f1ShowsTheTopicOfTheFocusedControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("Browse") << "BrowseBut"
                            << "options.html";
    QTest::newRow("a year box's editor") << "StartDateBox"
                                         << "options.html";
    QTest::newRow("a check box inside two group boxes") << "NameLivingBut"
                                                        << "options.html";
    QTest::newRow("a review grid") << "LivingListGrid"
                                   << "review.html";
    QTest::newRow("an arrow button") << "ToLivingBut"
                                     << "review.html";
    QTest::newRow("Help") << "HelpBut"
                          << "wizard.html";
    QTest::newRow("Next") << "RightBut"
                          << "wizard.html";
}

void HelpTest::f1ShowsTheTopicOfTheFocusedControl() {
    QFETCH(QString, control);
    QFETCH(QString, page);
    Wizard wizard;
    TMainForm& form = wizard.Open();
    auto* target = form.findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    if (auto* box = qobject_cast<QSpinBox*>(target)) {
        target = box->focusProxy() != nullptr ? box->focusProxy() : box;
    }
    QTest::keyClick(target, Qt::Key_F1, Qt::ShiftModifier);  // F1 with a modifier is no help key
    QVERIFY(form.Help().Window() == nullptr);
    QTest::keyClick(target, Qt::Key_F1);
    QVERIFY(form.Help().Window() != nullptr);
    QVERIFY(form.Help().Window()->isVisible());
    QCOMPARE(form.Help().Window()->CurrentPage(), QUrl("qrc:/help/" + page));
}

void HelpTest::f1InAMessageShowsItsTopic() {
    THelpSystem help;
    THelpHook hook(help);
    QWidget box;
    SetHelpContext(&box, kHelpOldBackup);
    auto* button = new QPushButton(QStringLiteral("&Yes"), &box);
    QTest::keyClick(button, Qt::Key_F1);
    QVERIFY(help.Window() != nullptr);
    QCOMPARE(help.Window()->CurrentPage(), QUrl("qrc:/help/old-backup.html"));
}

void HelpTest::theHelpButtonShowsTheContents() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QTest::mouseClick(form.HelpBut, Qt::LeftButton);
    QCOMPARE(form.Help().Window()->CurrentPage(), QUrl("qrc:/help/index.html"));
    // One help window: F1 shows its topic in the same window.
    THelpWindow* window = form.Help().Window();
    QTest::keyClick(form.Frame1_1->BrowseBut, Qt::Key_F1);
    QCOMPARE(form.Help().Window(), window);
    QCOMPARE(window->CurrentPage(), QUrl("qrc:/help/options.html"));
}

void HelpTest::everyTopicIsARealPage() {
    THelpSystem help;
    for (int context : {kHelpMainWindow, kHelpOptionsPage, kHelpReviewPage,
                        kHelpLivingEntryNotFound, kHelpOldBackup, kHelpNoTrash, kHelpRenameWarning,
                        kHelpFolderFlush, kHelpInputLocked, kHelpInputChanged, kHelpNone}) {
        // Each number has a page of its own; only none falls back to the contents.
        QCOMPARE(THelpSystem::TopicPage(context) == THelpSystem::ContentsPage(),
                 context == kHelpNone);
        help.ShowTopic(context);
        QTextBrowser* browser = help.Window()->Browser();
        QVERIFY2(browser->document()->toPlainText().size() > 400,
                 qPrintable(QString::number(context)));
        QVERIFY(!browser->documentTitle().isEmpty());
        // The pages' own style sheet is in force (its heading colour).
        QVERIFY(browser->toHtml().contains(QStringLiteral("#1d4a3f")));
        // Every link inside the help leads to a bundled page.
        const QString html = browser->toHtml();
        for (qsizetype at = html.indexOf("href=\""); at >= 0;
             at = html.indexOf("href=\"", at + 1)) {
            const QString target = html.mid(at + 6, html.indexOf('"', at + 6) - at - 6);
            if (!target.startsWith("http")) {
                QVERIFY2(QFile::exists(":/help/" + target), qPrintable(target));
            }
        }
    }
    QCOMPARE(THelpSystem::TopicPage(999), THelpSystem::ContentsPage());
}

void HelpTest::closingTheWindowClosesHelp() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QTest::mouseClick(form.HelpBut, Qt::LeftButton);
    QPointer<THelpWindow> window = form.Help().Window();
    QVERIFY(window != nullptr);
    form.close();
    QVERIFY(window == nullptr);
    // Help is no longer hooked once the window has closed.
    QTest::keyClick(form.Frame1_1->BrowseBut, Qt::Key_F1);
    QVERIFY(form.Help().Window() == nullptr);
}

QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
