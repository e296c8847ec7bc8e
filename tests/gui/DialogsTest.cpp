// The real dialogs and the busy indicator, driven from inside their modal loops.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ui/BusyProgress.h"
#include "ui/QtDialogs.h"
#include "ui/help/HelpContext.h"

using namespace kinshade;

Q_DECLARE_METATYPE(kinshade::MessageButton)

namespace {

// Runs check on the message box once it is open; check answers it.
void WhenBoxOpens(std::function<void(QMessageBox&)> check) {
    QTimer::singleShot(0, [check] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        check(*box);
    });
}

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void theBackupQuestion_data();
    void theBackupQuestion();
    void warningsAndErrors();
    void aMessageBlocksOnlyTheWindowItBelongsTo();
    void theErrorReportShowsTheMessageAsText();
    void busyBlocksInputAndShowsProgress();
};

void DialogsTest::theBackupQuestion_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<MessageButton>("answer");
    QTest::newRow("Yes") << "Yes" << kButtonYes;
    QTest::newRow("No") << "No" << kButtonNo;
    QTest::newRow("Cancel") << "Cancel" << kButtonCancel;
    QTest::newRow("closed") << "" << kButtonCancel;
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
        QCOMPARE(box.text().split('\n').size(), 3);
        QCOMPARE(FindHelpContext(&box), kHelpOldBackup);
        if (press.isEmpty()) {
            box.close();
            return;
        }
        for (QAbstractButton* button : box.buttons()) {
            if (button->text().remove('&') == press) {
                button->click();
            }
        }
    });
    MessageButton got = dialogs.ShowMessage("one\rtwo\rthree", MessageKind::Information,
                                            kButtonYes | kButtonNo | kButtonCancel, kHelpOldBackup);
    QCOMPARE(got, answer);
}

void DialogsTest::warningsAndErrors() {
    QtDialogs dialogs;
    const std::pair<MessageKind, std::pair<QMessageBox::Icon, const char*>> kinds[] = {
        {MessageKind::Warning, {QMessageBox::Warning, "Warning"}},
        {MessageKind::Error, {QMessageBox::Critical, "Error"}},
    };
    for (const auto& [kind, look] : kinds) {
        WhenBoxOpens([look](QMessageBox& box) {
            QCOMPARE(box.icon(), look.first);
            QCOMPARE(box.windowTitle(), QString::fromLatin1(look.second));
            QCOMPARE(box.standardButtons(), QMessageBox::Ok);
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
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QSignalSpy windowClicks(inWindow, &QPushButton::clicked);
    QSignalSpy helpClicks(inHelp, &QPushButton::clicked);
    QtDialogs dialogs(&window);
    WhenBoxOpens([&](QMessageBox& box) {
        // Clicks as the windowing system delivers them, where blocked windows drop them.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, inWindow->geometry().center());
        QTest::mouseClick(help.windowHandle(), Qt::LeftButton, {}, inHelp->geometry().center());
        box.button(QMessageBox::Ok)->click();
    });
    dialogs.ShowMessage("Unable to rename family.ged to family.gbk", MessageKind::Warning,
                        kButtonOk, kHelpRenameWarning);
    QCOMPARE(windowClicks.count(), 0);
    QCOMPARE(helpClicks.count(), 1);
}

void DialogsTest::theErrorReportShowsTheMessageAsText() {
    QtDialogs dialogs;
    // F1 in the report shows the error's own topic, when it has one.
    for (int context : {int{kHelpNone}, int{kHelpInputLocked}}) {
        WhenBoxOpens([context](QMessageBox& box) {
            QCOMPARE(box.icon(), QMessageBox::Critical);
            QCOMPARE(box.textFormat(), Qt::PlainText);
            QCOMPARE(box.text(), QStringLiteral("cannot open <family>.ged: No such file"));
            QCOMPARE(FindHelpContext(&box), context);
            box.button(QMessageBox::Ok)->click();
        });
        dialogs.ReportError("cannot open <family>.ged: No such file", context);
    }
}

void DialogsTest::busyBlocksInputAndShowsProgress() {
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("&Next"), &window);
    window.show();
    QSignalSpy clicks(button, &QPushButton::clicked);
    TBusyProgress busy(&window, std::chrono::milliseconds(0));

    busy.Begin("family.ged", 0);
    QVERIFY(busy.Busy());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::keyClick(button, Qt::Key_Space);
    QCOMPARE(clicks.count(), 0);

    busy.Begin("Writing", 1000);  // a pass inside the handler's busy time
    busy.Advance(500);
    QVERIFY(busy.Dialog() != nullptr);
    QVERIFY(busy.Dialog()->isVisible());
    QCOMPARE(busy.Dialog()->value(), 500);
    QCOMPARE(busy.Dialog()->labelText(), QStringLiteral("Writing\nfamily.ged"));
    busy.End();
    QVERIFY(busy.Busy());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    busy.End();
    QVERIFY(!busy.Busy());
    QVERIFY(busy.Dialog() == nullptr);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
