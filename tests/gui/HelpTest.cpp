// Help: F1 finds the topic of the focused control by going up its parents (the buttons below the
// pages: the page on show), every message box has a topic (an error report's follows its
// message), "&Help" shows the contents, every page is bundled, listed and its links lead
// somewhere, the help window opens beside the main window and comes back when minimised, and
// closing the window closes help.
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "GuiTestSupport.h"
#include "pages/Frame1.h"
#include "pages/Frame2.h"
#include "pages/RowGrid.h"
#include "passes/ReasonCodes.h"
#include "ui/ErrorReport.h"
#include "ui/QtDialogs.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpPlacement.h"
#include "ui/help/HelpSystem.h"
#include "ui/help/Resources.h"

using namespace kinshade;
using namespace kinshade::test;

// QtTest runs each private slot as a test, except that a slot ending in _data fills a table for
// the test of the same name, which then runs once per row. Tests build their own Wizard or
// HelpSystem where they need one, so no window or topic carries over from one test or row to the
// next.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void f1ShowsTheTopicOfTheFocusedControl_data();
    void f1ShowsTheTopicOfTheFocusedControl();
    void f1InAMessageShowsItsTopic();
    void f1InEachRealMessageBox_data();
    void f1InEachRealMessageBox();
    void anErrorReportsTopicFollowsItsMessage_data();
    void anErrorReportsTopicFollowsItsMessage();
    void f1BringsBackAMinimisedHelpWindow();
    void theHelpButtonShowsTheContents();
    void everyTopicIsARealPage();
    void everyReasonAndSignHasABundledTopic();
    void theContentsListEveryMessage();
    void theHelpWindowGoesBesideTheMainWindow_data();
    void theHelpWindowGoesBesideTheMainWindow();
    void theHelpWindowOpensBesideTheWizard();
    void closingTheWindowClosesHelp();
};

// Each row gives the index of the page to show, the object name of the control that gets the key,
// and the file name of the help page expected. The column names and types have to match the QFETCH
// lines of the test.
void HelpTest::f1ShowsTheTopicOfTheFocusedControl_data() {
    QTest::addColumn<int>("pageIndex");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("Browse") << 0 << "BrowseBut"
                            << "options.html";
    QTest::newRow("a year box's editor") << 0 << "StartDateBox"
                                         << "options.html";
    QTest::newRow("a check box inside two group boxes") << 0 << "NameLivingBut"
                                                        << "options.html";
    QTest::newRow("a review grid") << 1 << "LivingListGrid"
                                   << "review.html";
    QTest::newRow("an arrow button") << 1 << "ToLivingBut"
                                     << "review.html";
    // The buttons below the pages: the page on show, not the window's general topic.
    QTest::newRow("Help on the options page") << 0 << "HelpBut"
                                              << "options.html";
    QTest::newRow("Quit") << 0 << "MidBut"
                          << "options.html";
    QTest::newRow("Next") << 0 << "RightBut"
                          << "options.html";
    // The same three buttons as above, now with the second page on show: the expected topic
    // changes although the control does not, which a topic fixed to the button could not achieve.
    QTest::newRow("Help on the review page") << 1 << "HelpBut"
                                             << "review.html";
    QTest::newRow("Back") << 1 << "MidBut"
                          << "review.html";
    QTest::newRow("Finish") << 1 << "RightBut"
                            << "review.html";
    QTest::newRow("Save as") << 1 << "SaveAsBut"
                             << "review.html";
}

// The page is set directly in the form's state and then shown, so the review page can be tested
// without loading a file. The control is looked up by object name, and a name that matches nothing
// fails the row before any key is sent.
void HelpTest::f1ShowsTheTopicOfTheFocusedControl() {
    QFETCH(int, pageIndex);
    QFETCH(QString, control);
    QFETCH(QString, page);
    Wizard wizard;
    TMainForm& form = wizard.Open();
    form.State.PageIndex = pageIndex;
    form.ShowPage();
    auto* target = form.findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    // The key must go to the widget that would really hold the focus: the spin box's focus proxy
    // if it has one, otherwise the box itself.
    if (auto* box = qobject_cast<QSpinBox*>(target)) {
        target = box->focusProxy() != nullptr ? box->focusProxy() : box;
    }
    QTest::keyClick(target, Qt::Key_F1, Qt::ShiftModifier);  // F1 with a modifier is no help key
    // Window() stays null until help is first shown, so this proves that the key with Shift did
    // nothing; the plain F1 below then has to create the window.
    QVERIFY(form.Help().Window() == nullptr);
    QTest::keyClick(target, Qt::Key_F1);
    QVERIFY(form.Help().Window() != nullptr);
    QVERIFY(form.Help().Window()->isVisible());
    QCOMPARE(form.Help().Window()->CurrentPage(), QUrl("qrc:/help/" + page));
}

// Works without a wizard: the topic is set on the box alone and the key goes to its button, so the
// right page appears only if the search climbs to the parent. help is declared before the hook and
// so outlives it.
void HelpTest::f1InAMessageShowsItsTopic() {
    HelpSystem help;
    THelpHook hook(help);
    QWidget box;
    SetHelpContext(&box, kHelpOldBackup);
    auto* button = new QPushButton(QStringLiteral("&Yes"), &box);
    QTest::keyClick(button, Qt::Key_F1);
    QVERIFY(help.Window() != nullptr);
    QCOMPARE(help.Window()->CurrentPage(), QUrl("qrc:/help/old-backup.html"));
}

// The message column picks which dialog call the test makes. Text and context are used by the
// question, warning and error rows; the rename, summary and written rows leave them empty and 0
// because their branches supply their own values.
void HelpTest::f1InEachRealMessageBox_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("context");
    QTest::newRow("the rename warning") << "rename"
                                        << "rename-warning.html" << QString() << 0;
    QTest::newRow("the summary before writing") << "summary"
                                                << "write-summary.html" << QString() << 0;
    QTest::newRow("the report after writing") << "written"
                                              << "written.html" << QString() << 0;
    // The context column is declared as int, so int{...} makes the cell exactly that type.
    QTest::newRow("the old-backup question")
        << "question"
        << "old-backup.html"
        << "An old version of the input-file exists" << int{kHelpOldBackup};
    QTest::newRow("no file manager")
        << "warning"
        << "no-file-manager.html"
        << "No file manager could be started to open the folder\r/data" << int{kHelpNoFileManager};
    QTest::newRow("an error with a topic")
        << "error"
        << "input-locked.html"
        << "family.ged is being pruned by another run" << int{kHelpInputLocked};
    // Reported without a topic: the message says which.
    QTest::newRow("not a GEDCOM file")
        << "error"
        << "not-gedcom.html"
        << "/data/photo.ged: not a GEDCOM file: it holds no GEDCOM line" << 0;
    QTest::newRow("cannot create the file")
        << "error"
        << "cannot-create.html"
        << "/data/family.tmp: cannot create the file: Permission denied" << 0;
    QTest::newRow("the output file is the input")
        << "error"
        << "output-is-input.html"
        << "/data/family.ged: the output file must not be the input file" << 0;
    QTest::newRow("any other error") << "error"
                                     << "file-error.html"
                                     << "/data/family.ged: cannot read the file: I/O error" << 0;
}

// Uses the real QtDialogs on the form, not the scripted dialogs of the wizard, since the point is
// the help topic of a message box that is truly on screen.
void HelpTest::f1InEachRealMessageBox() {
    QFETCH(QString, message);
    QFETCH(QString, page);
    QFETCH(QString, text);
    QFETCH(int, context);
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QtDialogs dialogs(&form);
    // The dialog calls below block until their box is closed, so the check is queued first and
    // runs inside the box's own event loop. Capturing by reference works because the test's locals
    // stay alive during that blocking call.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        // A failed QVERIFY or QCOMPARE returns from the lambda early. The guard closes the box on
        // that path as well; without it the dialog call would go on waiting and the test would
        // hang.
        auto answer = qScopeGuard([box] { box->done(0); });
        // Sends the key where a user's would go, normally a button of the box, and falls back to
        // the box when nothing in it has the focus.
        QWidget* focused = box->focusWidget() != nullptr ? box->focusWidget() : box;
        QTest::keyClick(focused, Qt::Key_F1);
        QVERIFY(form.Help().Window() != nullptr);
        QCOMPARE(form.Help().Window()->CurrentPage(), QUrl("qrc:/help/" + page));
    });
    if (message == "rename") {
        dialogs.ShowMessage("Unable to rename family.ged to family.gbk", MessageKind::Warning,
                            kButtonOk, kHelpRenameWarning);
    } else if (message == "summary") {
        dialogs.ConfirmWrite({"family.ged", false, 1, 2, false, "family.gbk"});
    } else if (message == "written") {
        dialogs.ReportWritten({"/data/family.ged", "/data/family.gbk", "/data", false, 1, 0});
    } else if (message == "question") {
        dialogs.ShowMessage(text, MessageKind::Information, kButtonYes | kButtonNo | kButtonCancel,
                            context, kButtonCancel);
    } else if (message == "warning") {
        dialogs.ShowMessage(text, MessageKind::Warning, kButtonOk, context);
    } else {
        // With context 0 the topic has to be worked out from the text, as the last error rows
        // expect.
        dialogs.ReportError(text, context);
    }
}

// The match has to rest on the fixed words after the file name: both "cannot create the file" rows
// give the same topic although their endings differ, and a message without a file in front is
// recognised too. Messages with no topic of their own fall back to kHelpFileError.
void HelpTest::anErrorReportsTopicFollowsItsMessage_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("context");
    QTest::newRow("no GEDCOM line")
        << "/d/a.ged: not a GEDCOM file: it holds no GEDCOM line" << int{kHelpNotGedcom};
    QTest::newRow("a folder") << "/d/a.ged: is a folder, not a GEDCOM file" << int{kHelpNotGedcom};
    QTest::newRow("cannot create")
        << "/d/a.tmp: cannot create the file: No space left on device" << int{kHelpCannotCreate};
    QTest::newRow("every temporary name taken")
        << "/d/a.99.tmp: cannot create the file: every temporary name is taken"
        << int{kHelpCannotCreate};
    QTest::newRow("output is input")
        << "/d/a.ged: the output file must not be the input file" << int{kHelpOutputIsInput};
    QTest::newRow("without a file") << "not a GEDCOM file" << int{kHelpNotGedcom};
    QTest::newRow("at a line") << "/d/a.ged:12: line 12 is longer than 1000000"
                               << int{kHelpFileError};
    // The words inside a file's name are not the message.
    QTest::newRow("a folder named like a message")
        << "/d/not a GEDCOM file/a.ged: cannot open the file: No such file or directory"
        << int{kHelpFileError};
    QTest::newRow("another failure") << "/d/a.ged: not valid UTF-16" << int{kHelpFileError};
}

// Checks the mapping function alone, with no window, so a wrong topic here can be told from a
// fault in showing it.
void HelpTest::anErrorReportsTopicFollowsItsMessage() {
    QFETCH(QString, shown);
    QFETCH(int, context);
    QCOMPARE(ReportedErrorHelpContext(shown), context);
}

// Each F1 goes to the main window while one and the same help window is minimised, restored and
// minimised again.
void HelpTest::f1BringsBackAMinimisedHelpWindow() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.Frame1_1->BrowseBut, Qt::Key_F1);
    HelpWindow* help = form.Help().Window();
    QVERIFY(help != nullptr);
    help->showMinimized();
    QVERIFY(help->isMinimized());
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    QTest::keyClick(form.Frame1_1->BrowseBut, Qt::Key_F1);
    // The same pointer as before: the window is brought back, not replaced by a new one.
    QCOMPARE(form.Help().Window(), help);
    QVERIFY(!help->isMinimized());
    QVERIFY(help->isVisible());
    // The window system activates windows in its own time, so this check is retried instead of
    // made once.
    QTRY_VERIFY(help->isActiveWindow());
    // One that was maximised before comes back maximised.
    help->showMaximized();
    // showMinimized adds the minimised state and keeps the maximised one, so both are set at this
    // point. F1 must clear only the first.
    help->showMinimized();
    QTest::keyClick(form.Frame1_1->BrowseBut, Qt::Key_F1);
    // The mask leaves out other state bits, such as the active one, which may differ from run to
    // run.
    QCOMPARE(help->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized),
             Qt::WindowMaximized);
}

// The first click creates the help window on the contents page; the F1 after it must change the
// page and keep the window.
void HelpTest::theHelpButtonShowsTheContents() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QTest::mouseClick(form.HelpBut, Qt::LeftButton);
    QCOMPARE(form.Help().Window()->CurrentPage(), QUrl("qrc:/help/index.html"));
    // One help window: F1 shows its topic in the same window.
    HelpWindow* window = form.Help().Window();
    QTest::keyClick(form.Frame1_1->BrowseBut, Qt::Key_F1);
    QCOMPARE(form.Help().Window(), window);
    QCOMPARE(window->CurrentPage(), QUrl("qrc:/help/options.html"));
}

void HelpTest::everyReasonAndSignHasABundledTopic() {
    // Paths starting with ":/" are looked up in Qt's resource system, so the bundled pages have to
    // be registered before the first QFile::exists.
    RegisterResources();
    // Counts on Moved having the highest code, with no gaps below it. A reason added after Moved
    // is checked only once this bound is changed.
    for (int code = 0; code <= static_cast<int>(ReasonCode::Moved); ++code) {
        // helpTopic is a string_view, which need not end in a null character, so its data and size
        // are passed on together.
        const std::string_view topic = RowOf(static_cast<ReasonCode>(code)).helpTopic;
        QVERIFY2(QFile::exists(":/help/" + QString::fromUtf8(topic.data(), topic.size())),
                 qPrintable(QString::number(code)));
    }
    for (const SignRow& row : SignRows()) {
        QVERIFY2(QFile::exists(":/help/" +
                               QString::fromUtf8(row.helpTopic.data(), row.helpTopic.size())),
                 row.name.data());
    }
}

// Goes through the topics in one help window and checks that each page has real content, a title,
// its style and working links. The list is written by hand, so a new topic number has to be added
// here.
void HelpTest::everyTopicIsARealPage() {
    HelpSystem help;
    for (int context :
         {kHelpMainWindow, kHelpOptionsPage, kHelpReviewPage, kHelpLivingEntryNotFound,
          kHelpOldBackup, kHelpNoTrash, kHelpRenameWarning, kHelpFolderFlush, kHelpInputLocked,
          kHelpInputChanged, kHelpWriteSummary, kHelpWritten, kHelpCloseUnwritten, kHelpNotGedcom,
          kHelpCannotCreate, kHelpOutputIsInput, kHelpNoFileManager, kHelpFileError, kHelpNone}) {
        // Each number has a page of its own; only none falls back to the contents.
        QCOMPARE(HelpSystem::TopicPage(context) == HelpSystem::ContentsPage(),
                 context == kHelpNone);
        help.ShowTopic(context);
        QTextBrowser* browser = help.Window()->Browser();
        // A page that failed to load would leave little or no text; the length limit catches that,
        // and the message names the context number.
        QVERIFY2(browser->document()->toPlainText().size() > 400,
                 qPrintable(QString::number(context)));
        QVERIFY(!browser->documentTitle().isEmpty());
        // The pages' own style sheet is in force (its heading colour).
        QVERIFY(browser->toHtml().contains(QStringLiteral("#1d4a3f")));
        // Every link inside the help leads to a bundled page.
        const QString html = browser->toHtml();
        // Walks through the links by searching for href=" and stepping one character past each
        // hit. The marker is 6 characters long: found at 100 before options.html, the name starts
        // at 106, its closing quote is at 118, and the length is 118 - 100 - 6 = 12.
        for (qsizetype at = html.indexOf("href=\""); at >= 0;
             at = html.indexOf("href=\"", at + 1)) {
            const QString target = html.mid(at + 6, html.indexOf('"', at + 6) - at - 6);
            // Web links lie outside the bundle and are skipped. Any other target is taken whole as
            // a file name, so a link with a "#" part would not be found.
            if (!target.startsWith("http")) {
                QVERIFY2(QFile::exists(":/help/" + target), qPrintable(target));
            }
        }
    }
    // A number that belongs to no topic must fall back to the contents as well.
    QCOMPARE(HelpSystem::TopicPage(999), HelpSystem::ContentsPage());
}

void HelpTest::theContentsListEveryMessage() {
    // Every topic of a message, question or error can be found from the contents.
    HelpSystem help;
    help.ShowContents();
    const QString contents = help.Window()->Browser()->toHtml();
    // The general pages for the main window, options and review are left out, as they belong to no
    // message. A new message topic has to be added to this list to be covered.
    for (int context : {kHelpLivingEntryNotFound, kHelpOldBackup, kHelpNoTrash, kHelpRenameWarning,
                        kHelpFolderFlush, kHelpInputLocked, kHelpInputChanged, kHelpWriteSummary,
                        kHelpWritten, kHelpCloseUnwritten, kHelpNotGedcom, kHelpCannotCreate,
                        kHelpOutputIsInput, kHelpNoFileManager, kHelpFileError}) {
        const QString page = HelpSystem::TopicPage(context).fileName();
        // The quotes on both sides make the whole name match; without the first one, a longer name
        // with the same ending would pass.
        QVERIFY2(contents.contains(QStringLiteral("href=\"") + page + QLatin1Char('"')),
                 qPrintable(page));
    }
}

// The columns hold the main window's rectangle and the one expected for help. In the first row the
// main window ends at 100 + 623 = 723, and 723 + 680 = 1403 still fits in 1920, so help starts at
// 723 with the same top.
void HelpTest::theHelpWindowGoesBesideTheMainWindow_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("expected");
    // A screen of 1920 by 1080 and a help window of 680 by 600 wanted, 360 at the narrowest.
    QTest::newRow("room on the right") << QRect(100, 100, 623, 503) << QRect(723, 100, 680, 600);
    // The main window ends at 1823, which leaves 97 on the right. On the left there are 1200, so
    // help starts at 1200 - 680 = 520.
    QTest::newRow("room on the left only")
        << QRect(1200, 100, 623, 503) << QRect(520, 100, 680, 600);
    // From a top of 900 the window would reach 1500, so it is moved up to 1080 - 600 = 480.
    QTest::newRow("kept on the screen below")
        << QRect(100, 900, 623, 503) << QRect(723, 480, 680, 600);
    // The main window ends at 1273, leaving 647 on the right and 650 on the left. Neither holds
    // 680, so the left side wins and the width shrinks to 650.
    QTest::newRow("no room: the wider side, at the screen's edge")
        << QRect(650, 100, 623, 503) << QRect(0, 100, 650, 600);
    // The right side is the wider one, with 120 against 100, but narrower than 360. The width
    // stays at 360 and the window is pushed back to 1920 - 360 = 1560, covering part of the main
    // window.
    QTest::newRow("hardly any room: never too narrow to read")
        << QRect(100, 100, 1700, 800) << QRect(1560, 100, 360, 600);
}

// Pure arithmetic on a made-up screen, so the result does not depend on the display the test runs
// on.
void HelpTest::theHelpWindowGoesBesideTheMainWindow() {
    QFETCH(QRect, main);
    QFETCH(QRect, expected);
    QCOMPARE(BesideRect(main, QSize(680, 600), QRect(0, 0, 1920, 1080), 360), expected);
}

void HelpTest::theHelpWindowOpensBesideTheWizard() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.HelpBut, Qt::LeftButton);
    HelpWindow* help = form.Help().Window();
    // Its frame taken to be as wide as the main window's.
    const QSize frame = form.frameGeometry().size() - form.size();
    // The available geometry leaves out areas such as a task bar. The 680 by 600 are the size
    // without a frame, so the frame is added before comparing with frameGeometry.
    const QRect expected = BesideRect(form.frameGeometry(), QSize(680, 600) + frame,
                                      form.screen()->availableGeometry(), 360);
    QCOMPARE(help->frameGeometry(), expected);
    // Once open it stays where it is: another topic does not move it back.
    help->move(help->pos() + QPoint(5, 5));
    // Read back after the move instead of computed, so the comparison uses the position the window
    // really got.
    const QPoint moved = help->pos();
    QTest::keyClick(form.Frame1_1->BrowseBut, Qt::Key_F1);
    QCOMPARE(help->pos(), moved);
}

void HelpTest::closingTheWindowClosesHelp() {
    Wizard wizard;
    TMainForm& form = wizard.Open();
    QTest::mouseClick(form.HelpBut, Qt::LeftButton);
    // A QPointer becomes null when its object is destroyed, so the check after closing proves that
    // the help window is gone and not merely hidden.
    QPointer<HelpWindow> window = form.Help().Window();
    QVERIFY(window != nullptr);
    // Closes the form itself and not through Wizard::Close, which would also destroy it: the F1
    // below still needs the form and its button.
    form.close();
    QVERIFY(window == nullptr);
    // Help is no longer hooked once the window has closed.
    QTest::keyClick(form.Frame1_1->BrowseBut, Qt::Key_F1);
    QVERIFY(form.Help().Window() == nullptr);
}

// Supplies a main that creates a QApplication and runs the class. The .moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
