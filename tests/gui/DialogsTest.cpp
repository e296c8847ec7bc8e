// The real dialogs and the busy indicator, driven from inside their modal loops.
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>

#include "platform/Error.h"
#include "ui/BusyProgress.h"
#include "ui/QtDialogs.h"
#include "ui/help/HelpContext.h"

using namespace kinshade;

// Lets Qt Test carry the type in a data column and fetch it back by type.
Q_DECLARE_METATYPE(kinshade::MessageButton)

namespace {

// Runs check on the message box once it is open; check answers it.
void WhenBoxOpens(std::function<void(QMessageBox&)> check) {
    // A zero timer fires when events are next processed, which here is inside the box's own modal
    // loop. It has to be set before the call that opens the box, because that call doesn't return
    // until the box is answered.
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        check(*box);
    });
}

// Runs check on the modal dialog of the given type once it is open.
template <class Dialog>
void WhenOpens(std::function<void(Dialog&)> check) {
    QTimer::singleShot(0, [check] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // In these callbacks a failed check returns from the callback alone; the test function
        // goes on once the dialog closes.
        QVERIFY(dialog != nullptr);
        check(*dialog);
    });
}

// Looks the button up by object name, not by its text, so a test can check the text separately.
// Null if the box has no such button.
QAbstractButton* Named(QMessageBox& box, const char* name) {
    return box.findChild<QAbstractButton*>(QString::fromLatin1(name));
}

// Stands in for the desktop: the folders it was asked to open.
class FolderOpener : public QObject {
    Q_OBJECT
public slots:
    // Has to be a slot, because QDesktopServices calls the handler by the method's name.
    void Open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

// Runs a step of the test once the progress dialog shows.
void WhenProgressShows(BusyProgress& busy, std::function<void(QProgressDialog&)> step) {
    // Owned by the BusyProgress, so the timer can't outlive the object it polls.
    auto* timer = new QTimer(&busy);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &busy, step] {
        if (busy.Dialog() != nullptr && busy.Dialog()->isVisible()) {
            // Stopped before the step runs: the step may process events itself, and a timer still
            // running would start it a second time.
            timer->stop();
            timer->deleteLater();
            step(*busy.Dialog());
        }
    });
    timer->start(5);
}

}  // namespace

// Each test sets up a callback that inspects and answers the dialog, then makes the blocking call
// that opens it, and last compares what the call gave back. The slots ending in _data supply the
// rows for the test of the same name.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void theBackupQuestion_data();
    void theBackupQuestion();
    void warningsAndErrors();
    void aMessageBlocksOnlyTheWindowItBelongsTo();
    void theErrorReportShowsTheMessageAsText();
    void theSummaryBeforeWriting_data();
    void theSummaryBeforeWriting();
    void theReportAfterWriting_data();
    void theReportAfterWriting();
    void openFolderWithoutAFileManagerSaysSo();
    void theSaveDialog();
    void aPassRunsOffTheWindowsThreadAndCancels_data();
    void aPassRunsOffTheWindowsThreadAndCancels();
    void aShortPassShowsNoDialog();
};

void DialogsTest::theBackupQuestion_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<MessageButton>("answer");
    QTest::newRow("Yes") << "Yes" << kButtonYes;
    QTest::newRow("No") << "No" << kButtonNo;
    QTest::newRow("Cancel") << "Cancel" << kButtonCancel;
    // An empty press stands for closing the box without a button, which must count as Cancel.
    QTest::newRow("closed") << "" << kButtonCancel;
    // Yes and No each take a file away: Enter presses the default, Cancel.
    QTest::newRow("Enter") << "Enter" << kButtonCancel;
}

void DialogsTest::theBackupQuestion() {
    QFETCH(QString, press);
    QFETCH(MessageButton, answer);
    QtDialogs dialogs;
    WhenBoxOpens([press](QMessageBox& box) {
        QCOMPARE(box.icon(), QMessageBox::Information);
        QCOMPARE(box.windowTitle(), QStringLiteral("Information"));
        QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.textFormat(), Qt::PlainText);
        // The message is passed with carriage returns between its parts, "one\rtwo\rthree", and
        // must show as three lines.
        QCOMPARE(box.text().split('\n').size(), 3);
        QCOMPARE(FindHelpContext(&box), kHelpOldBackup);
        QCOMPARE(box.defaultButton(), box.button(QMessageBox::Cancel));
        if (press.isEmpty()) {
            box.close();
            return;
        }
        if (press == "Enter") {
            QTest::keyClick(&box, Qt::Key_Return);
            return;
        }
        for (QAbstractButton* button : box.buttons()) {
            // Button texts may hold an "&" that marks the shortcut letter, so it is taken out
            // before comparing.
            if (button->text().remove('&') == press) {
                button->click();
            }
        }
    });
    MessageButton got =
        dialogs.ShowMessage("one\rtwo\rthree", MessageKind::Information,
                            kButtonYes | kButtonNo | kButtonCancel, kHelpOldBackup, kButtonCancel);
    QCOMPARE(got, answer);
}

void DialogsTest::warningsAndErrors() {
    QtDialogs dialogs;
    // The icon and title follow from the kind of message alone; the loop sends the same text and
    // button with both kinds.
    const std::pair<MessageKind, std::pair<QMessageBox::Icon, const char*>> kinds[] = {
        {MessageKind::Warning, {QMessageBox::Warning, "Warning"}},
        {MessageKind::Error, {QMessageBox::Critical, "Error"}},
    };
    for (const auto& [kind, look] : kinds) {
        WhenBoxOpens([look](QMessageBox& box) {
            QCOMPARE(box.icon(), look.first);
            QCOMPARE(box.windowTitle(), QString::fromLatin1(look.second));
            QCOMPARE(box.standardButtons(), QMessageBox::Ok);
            // The tags must come through as typed, since names taken from a file may contain such
            // characters.
            QCOMPARE(box.text(), QStringLiteral("Living entry for <b>I1</b> not found"));
            box.button(QMessageBox::Ok)->click();
        });
        QCOMPARE(dialogs.ShowMessage("Living entry for <b>I1</b> not found", kind, kButtonOk,
                                     kHelpLivingEntryNotFound),
                 kButtonOk);
    }
}

void DialogsTest::aMessageBlocksOnlyTheWindowItBelongsTo() {
    // The help window that F1 opens from inside a message stays usable while the message waits.
    QWidget window;
    auto* inWindow = new QPushButton(QStringLiteral("&Next"), &window);
    QWidget help;
    auto* inHelp = new QPushButton(QStringLiteral("&Contents"), &help);
    window.show();
    help.show();
    // The clicks below go to the native windows, so these must be on screen before the box opens.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QSignalSpy windowClicks(inWindow, &QPushButton::clicked);
    QSignalSpy helpClicks(inHelp, &QPushButton::clicked);
    QtDialogs dialogs(&window);
    // Both clicks are made while the box is open, and only then is it answered, since the blocking
    // ends with the box.
    WhenBoxOpens([&](QMessageBox& box) {
        // Clicks as the windowing system delivers them, where blocked windows drop them.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow->geometry().center());
        QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, inHelp->geometry().center());
        box.button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage("Unable to rename family.ged to family.gbk", MessageKind::Warning,
                        kButtonOk, kHelpRenameWarning);
    // The box belongs to window, so the click there is dropped, while the help window, which has
    // no tie to it, gets its one click.
    QCOMPARE(windowClicks.count(), 0);
    QCOMPARE(helpClicks.count(), 1);
}

void DialogsTest::theErrorReportShowsTheMessageAsText() {
    QtDialogs dialogs;
    // F1 in the report shows the error's own topic, when it has one, else the topic on errors.
    const std::pair<int, int> topics[] = {{kHelpNone, kHelpFileError},
                                          {kHelpInputLocked, kHelpInputLocked}};
    // The first pair passes no topic of its own and expects the general file error topic; the
    // second passes one and expects it back unchanged.
    for (const auto& [context, shown] : topics) {
        WhenBoxOpens([shown](QMessageBox& box) {
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.text(), QStringLiteral("cannot open <family>.ged: No such file"));
            QCOMPARE(FindHelpContext(&box), shown);
            box.button(QMessageBox::Ok)->click();
        });
        dialogs.ReportError("cannot open <family>.ged: No such file", context);
    }
}

void DialogsTest::theSummaryBeforeWriting_data() {
    QTest::addColumn<bool>("removes");
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("writes");
    QTest::newRow("masking, Write") << false << "WriteBut" << true;
    QTest::newRow("removing, Cancel") << true << "CancelBut" << false;
    // Here the empty press means the Escape key, which must not write.
    QTest::newRow("Escape") << false << "" << false;
}

void DialogsTest::theSummaryBeforeWriting() {
    QFETCH(bool, removes);
    QFETCH(QString, press);
    QFETCH(bool, writes);
    QtDialogs dialogs;
    WhenBoxOpens([&](QMessageBox& box) {
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(FindHelpContext(&box), kHelpWriteSummary);
        QCOMPARE(Named(box, "WriteBut")->text(), QStringLiteral("Write"));
        QCOMPARE(Named(box, "CancelBut")->text(), QStringLiteral("Cancel"));
        // Write is the default here, unlike the backup question, where the default is Cancel.
        QCOMPARE(box.defaultButton(), Named(box, "WriteBut"));
        const QString text = box.text();
        QVERIFY(text.contains(QStringLiteral("<b>family</b>.ged")));
        // The same count is worded by what will happen to the person, removed or masked, and 1
        // takes the singular.
        QVERIFY2(text.contains(removes ? QStringLiteral("1 living person will be removed")
                                       : QStringLiteral("1 living person will be masked")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2 people will be published in full")));
        QVERIFY(text.contains(QStringLiteral("kept beside it as <b>family</b>.gbk")));
        // The sentence on what only living people refer to must appear when people are removed and
        // be absent when they are masked.
        QCOMPARE(text.contains(QStringLiteral("only living people refer to")), removes);
        if (press.isEmpty()) {
            QTest::keyClick(&box, Qt::Key_Escape);
        } else {
            Named(box, qPrintable(press))->click();
        }
    });
    // One living person and two published in full. The file names carry tags to show that they are
    // displayed as plain text.
    const WriteSummary summary{"<b>family</b>.ged", removes, 1, 2, removes, "<b>family</b>.gbk"};
    QCOMPARE(dialogs.ConfirmWrite(summary) == WriteChoice::Write, writes);
}

void DialogsTest::theReportAfterWriting_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("opens");
    QTest::newRow("OK") << "OkBut" << false;
    QTest::newRow("Open folder") << "OpenFolderBut" << true;
}

void DialogsTest::theReportAfterWriting() {
    QFETCH(QString, press);
    QFETCH(bool, opens);
    FolderOpener desktop;
    // Catches the opening of file addresses for the whole application, so that no real file
    // manager starts during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "Open");
    QtDialogs dialogs;
    WhenBoxOpens([&](QMessageBox& box) {
        QCOMPARE(FindHelpContext(&box), kHelpWritten);
        QCOMPARE(Named(box, "OpenFolderBut")->text(), QStringLiteral("Open folder"));
        QCOMPARE(Named(box, "OkBut")->text(), QStringLiteral("OK"));
        QCOMPARE(box.defaultButton(), Named(box, "OkBut"));
        // The false passed to ReportWritten selects "masked" in this text, and the 3 and 2 are the
        // counts in its last two lines.
        QCOMPARE(box.text(), QStringLiteral("The file to share is\n/data/family.ged\n\n"
                                            "Your original is\n/data/family.gbk\n\n"
                                            "Living people masked: 3\n"
                                            "Notes, sources and media left out: 2"));
        Named(box, qPrintable(press))->click();
    });
    dialogs.ReportWritten({"/data/family.ged", "/data/family.gbk", "/data", false, 3, 2});
    // Taken off before the comparison, because a failed QCOMPARE leaves the function at once and
    // the handler would then point to a destroyed object.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The folder itself is opened, not the file in it, and OK opens nothing.
    QCOMPARE(desktop.opened, opens ? QList<QUrl>{QUrl::fromLocalFile("/data")} : QList<QUrl>{});
}

void DialogsTest::openFolderWithoutAFileManagerSaysSo() {
    // The offscreen platform, like a desktop without a file manager, opens no folder.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QSKIP("only the offscreen platform is sure to have no file manager");
    }
    QWidget window;
    window.show();
    QtDialogs dialogs(&window);
    // The checks on the second box run in a timer callback, which would pass unnoticed if the box
    // never came; this flag proves that it did.
    bool warned = false;
    WhenBoxOpens([&](QMessageBox& box) {
        Named(box, "OpenFolderBut")->click();
        // Then the warning, in a box of its own.
        auto* poll = new QTimer(&window);
        QObject::connect(poll, &QTimer::timeout, poll, [&, poll] {
            auto* next = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The first box may still be the active one for a few ticks; its icon tells it from
            // the warning.
            if (next == nullptr || next->icon() != QMessageBox::Warning) {
                return;
            }
            poll->deleteLater();
            // No further tick may come while the warning is being checked and answered.
            poll->stop();
            warned = true;
            QCOMPARE(next->windowTitle(), QStringLiteral("Warning"));
            QCOMPARE(next->text(), QStringLiteral("No file manager could be started to open the "
                                                  "folder\n/data/<b>trees</b>\n"
                                                  "Open it yourself: the file to share is there."));
            QCOMPARE(next->textFormat(), Qt::PlainText);
            QCOMPARE(FindHelpContext(next), kHelpNoFileManager);
            next->button(QMessageBox::Ok)->click();
        });
        poll->start(5);
    });
    // With 0 things left out and tags in the folder's name, the warning must still name the folder
    // exactly as given.
    dialogs.ReportWritten({"/data/<b>trees</b>/family.ged", "/data/<b>trees</b>/family.gbk",
                           "/data/<b>trees</b>", false, 3, 0});
    QVERIFY(warned);
}

void DialogsTest::theSaveDialog() {
    QTemporaryDir dir;
    QtDialogs dialogs;
    WhenOpens<QFileDialog>([&](QFileDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Shared Copy As"));
        QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog.defaultSuffix(), QStringLiteral("ged"));
        QCOMPARE(dialog.nameFilters(), QStringList{QStringLiteral("GEDCOM files (*.ged)")});
        // Compared as QDir objects, so that two spellings of the same folder count as equal.
        QCOMPARE(QDir(dialog.directory()), QDir(dir.path()));
        // Queued, so the dialog is accepted from its own event loop after this callback has
        // returned.
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    const std::optional<QString> chosen = dialogs.ChooseFileToSave(
        {"Save Shared Copy As", "GEDCOM files (*.ged)", dir.path(), "family-shared.ged"});
    // The suggested name, accepted untouched, comes back as a full path in the starting folder.
    QCOMPARE(chosen, std::optional<QString>(dir.filePath("family-shared.ged")));
}

void DialogsTest::aPassRunsOffTheWindowsThreadAndCancels_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// Run keeps the window's thread handling events while the pass works on another thread. The
// callback below therefore checks the window in the middle of the pass, presses Cancel, and so
// lets the pass end.
void DialogsTest::aPassRunsOffTheWindowsThreadAndCancels() {
    QFETCH(bool, escape);
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("&Next"), &window);
    window.show();
    QSignalSpy clicks(button, &QPushButton::clicked);
    // A delay of zero brings the dialog up without the usual wait.
    BusyProgress busy(&window, std::chrono::milliseconds(0));
    // Written on the worker's thread and read on the window's, hence atomic.
    std::atomic<bool> onWorker = false;
    // Before the dialog: the hourglass alone.
    QTimer::singleShot(0,
                       [&] { QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor); });

    WhenProgressShows(busy, [&](QProgressDialog& dialog) {
        // The window is painted but deaf while the pass runs; the dialog shows how far it is.
        QVERIFY(busy.Busy());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(dialog.windowModality(), Qt::WindowModal);
        QCOMPARE(dialog.parentWidget(), &window);
        // The pass reports its progress from the other thread, so the value may arrive late; this
        // waits, handling events, until Advance(500) of 1000 shows.
        QTRY_COMPARE(dialog.value(), 500);
        QCOMPARE(dialog.labelText(), QStringLiteral("Writing\nfamily.ged"));
        auto* cancel = dialog.findChild<QPushButton*>();
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        // It stays until the pass has stopped.
        QVERIFY(busy.Dialog() != nullptr && busy.Dialog()->isVisible());
        // Disabled after the first press: the request is made, and pressing again would add
        // nothing.
        QVERIFY(!cancel->isEnabled());
    });
    try {
        busy.Run(QStringLiteral("family.ged"), QStringLiteral("Analysing"), [&] {
            onWorker = QThread::currentThread() != qApp->thread();
            busy.Begin("Writing", 1000);
            busy.Advance(500);
            QElapsedTimer clock;
            clock.start();
            // A pass isn't interrupted from outside; it has to ask whether it should stop. The
            // limit of ten seconds keeps a lost request from hanging the test.
            while (!busy.CancelRequested() && clock.elapsed() < 10'000) {
                QThread::msleep(1);
            }
            busy.End();
            // Leaves the worker as an exception, which Run has to carry over and throw to its
            // caller.
            throw Error(Error::Kind::Cancelled, "Cancelled");
        });
        // Reached only if Run returns normally, which would mean that the error was lost.
        QFAIL("the pass's error is thrown again on the window's thread");
    } catch (const Error& error) {
        QCOMPARE(error.Which(), Error::Kind::Cancelled);
    }
    QVERIFY(onWorker);
    QVERIFY(!busy.Busy());
    QVERIFY(busy.Dialog() == nullptr);
    // The hourglass and the busy cursor must both be undone, or the application would keep one of
    // them after the pass.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one: the window takes clicks again, and the mouse and key presses made during the
    // pass were dropped, not saved up for later.
    QCOMPARE(clicks.count(), 1);
}

void DialogsTest::aShortPassShowsNoDialog() {
    QWidget window;
    window.show();
    // Built without a delay, so the default applies; the passes of 100 and 600 milliseconds below
    // need it to lie between the two.
    BusyProgress busy(&window);
    bool shown = false;
    QTimer watch;
    // Keeps the answer once a dialog was seen, since it is gone again when Run returns. The timer
    // can fire during a pass because Run handles events while it waits.
    QObject::connect(&watch, &QTimer::timeout, [&] { shown = shown || busy.Dialog() != nullptr; });
    watch.start(1);
    // A pass of a tiny file: the dialog would only flash.
    busy.Run(QStringLiteral("family.ged"), QStringLiteral("Analysing"),
             [] { QThread::msleep(100); });
    // Checked between the passes, since the second uses the same object and flag and is expected
    // to set it.
    QVERIFY(!shown);
    // One that takes longer gets it after a moment.
    busy.Run(QStringLiteral("family.ged"), QStringLiteral("Analysing"),
             [] { QThread::msleep(600); });
    QVERIFY(shown);
}

// Creates a full QApplication, which widgets and modal dialogs need.
QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
