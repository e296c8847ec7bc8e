/*
 * Shows the wizard's modal dialogs with Qt widgets and turns the user's click into the answers the
 * Dialogs interface promises. Plain messages and error reports use standard buttons, and for
 * messages the result of exec() tells which was clicked. The write summary and the closing report
 * have buttons of their own: the two Make functions give them object names, and ConfirmWrite and
 * ReportWritten find the clicked one by that name. Each message box gets its text format, modality
 * and help topic before exec(), which returns only once the box is closed.
 */
#include "ui/QtDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "ui/ErrorReport.h"
#include "ui/FileOpenDialog.h"
#include "ui/Messages.h"
#include "ui/Translate.h"
#include "ui/WriteMessages.h"
#include "ui/help/HelpContext.h"

namespace kinshade {

namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QMessageBox::Warning;
        case MessageKind::Error:
            return QMessageBox::Critical;
        case MessageKind::Information:
            return QMessageBox::Information;
        case MessageKind::Confirmation:
            return QMessageBox::Question;
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler that
    // checks enum switches can point out a kind added later but not handled.
    return QMessageBox::NoIcon;
}

QString TitleOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return Kinshade::tr("Warning");
        case MessageKind::Error:
            return Kinshade::tr("Error");
        case MessageKind::Information:
            return Kinshade::tr("Information");
        case MessageKind::Confirmation:
            return Kinshade::tr("Confirmation");
    }
    return {};
}

// Maps bit by bit, since Qt's flags have other values: kButtonYes | kButtonNo, which is 6, becomes
// Yes | No. Bits that stand for no button are ignored.
QMessageBox::StandardButtons StandardButtonsOf(MessageButtons buttons) {
    QMessageBox::StandardButtons result;
    if (buttons & kButtonYes) {
        result |= QMessageBox::Yes;
    }
    if (buttons & kButtonNo) {
        result |= QMessageBox::No;
    }
    if (buttons & kButtonOk) {
        result |= QMessageBox::Ok;
    }
    if (buttons & kButtonCancel) {
        result |= QMessageBox::Cancel;
    }
    return result;
}

// Lines joined by a lone carriage return are shown as lines.
QString ShownLines(const QString& text) {
    QString shown = text;
    // Pairs go first: otherwise "a\r\nb" would turn into "a\n\nb" and show an empty line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A message blocks only the window that shows it, so that the help window that F1 opens from
// inside the message can be scrolled and followed while the message waits.
void KeepHelpUsable(QMessageBox& box) {
    // Must run before exec(), which makes a box block the whole application unless a modality is
    // already set. Without a parent there is no window to block, so the box keeps that default.
    if (box.parentWidget() != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
}

// A box of our own buttons, the first one the default.
std::unique_ptr<QMessageBox> MakeBox(QMessageBox::Icon icon, MessageKind kind, const QString& text,
                                     QWidget* owner, int helpContext) {
    auto box =
        std::make_unique<QMessageBox>(icon, TitleOf(kind), text, QMessageBox::NoButton, owner);
    // Qt's default guesses the format, so a name that looks like markup would be rendered instead
    // of shown.
    box->setTextFormat(Qt::PlainText);
    KeepHelpUsable(*box);
    SetHelpContext(box.get(), helpContext);
    return box;
}

// The caption arrives marked for translation but untranslated, and is looked up here. The name is
// not shown: it must match the one the caller searches for after exec(), or the click goes
// unrecognised.
QPushButton* AddButton(QMessageBox& box, const char* name, const char* caption,
                       QMessageBox::ButtonRole role) {
    QPushButton* button = box.addButton(Kinshade::tr(caption), role);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeSummaryBox(const WriteSummary& summary, QWidget* owner) {
    auto box = MakeBox(QMessageBox::Question, MessageKind::Confirmation, WriteSummaryText(summary),
                       owner, kHelpWriteSummary);
    if (summary.mayBeLiving != 0) {
        AddButton(*box, "MoveMayBeLivingBut",
                  QT_TRANSLATE_NOOP("Kinshade", "&Move all who may be living"),
                  QMessageBox::ActionRole)
            ->setToolTip(Kinshade::tr(
                "Moves everyone published here who shows a sign of being alive into the living "
                "list, then shows this summary again."));
    }
    QPushButton* write = AddButton(*box, "WriteBut", QT_TRANSLATE_NOOP("Kinshade", "Write"),
                                   QMessageBox::AcceptRole);
    QPushButton* cancel = AddButton(*box, "CancelBut", QT_TRANSLATE_NOOP("Kinshade", "Cancel"),
                                    QMessageBox::RejectRole);
    box->setDefaultButton(write);
    // Escape or closing the window counts as this button, so nothing is written unless "Write" is
    // clicked or pressed.
    box->setEscapeButton(cancel);
    return box;
}

std::unique_ptr<QMessageBox> MakeWrittenBox(const WrittenReport& report, QWidget* owner) {
    auto box = MakeBox(QMessageBox::Information, MessageKind::Information, WrittenText(report),
                       owner, kHelpWritten);
    AddButton(*box, "OpenFolderBut", QT_TRANSLATE_NOOP("Kinshade", "Open folder"),
              QMessageBox::ActionRole);
    QPushButton* ok =
        AddButton(*box, "OkBut", QT_TRANSLATE_NOOP("Kinshade", "OK"), QMessageBox::AcceptRole);
    box->setDefaultButton(ok);
    box->setEscapeButton(ok);
    return box;
}

MessageButton QtDialogs::ShowMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                                     int helpContext, MessageButtons defaultButton) {
    QMessageBox box(IconOf(kind), TitleOf(kind), ShownLines(text), StandardButtonsOf(buttons),
                    owner_);
    box.setTextFormat(Qt::PlainText);
    // defaultButton must hold a single bit, because the cast below expects one button; 0 leaves
    // the choice to Qt.
    if (defaultButton != 0) {
        const QMessageBox::StandardButtons standard = StandardButtonsOf(defaultButton);
        box.setDefaultButton(static_cast<QMessageBox::StandardButton>(standard.toInt()));
    }
    KeepHelpUsable(box);
    SetHelpContext(&box, helpContext);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return kButtonYes;
        case QMessageBox::No:
            return kButtonNo;
        case QMessageBox::Ok:
            return kButtonOk;
        // Cancel and any result not listed above end here, so the caller gets one of the four
        // buttons, never 0.
        default:
            return kButtonCancel;
    }
}

std::optional<QString> QtDialogs::ChooseFileToOpen(const FileOpenRequest& request) {
    QFileDialog dialog(owner_);
    ConfigureFileOpenDialog(dialog, request);
    // The check for an empty list protects first(), which needs at least one entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

std::optional<QString> QtDialogs::ChooseFileToSave(const FileSaveRequest& request) {
    QFileDialog dialog(owner_, request.title, request.startFolder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without a suffix: "tree" becomes "tree.ged".
    dialog.setDefaultSuffix(QStringLiteral("ged"));
    dialog.selectFile(request.fileName);
    // The dialog itself asks before an existing file is chosen: the writer may then replace it.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

WriteChoice QtDialogs::ConfirmWrite(const WriteSummary& summary) {
    std::unique_ptr<QMessageBox> box = MakeSummaryBox(summary, owner_);
    box->exec();
    QAbstractButton* clicked = box->clickedButton();
    // The result of exec() is no use for buttons of our own, so the clicked button is compared by
    // pointer. Ruling out null first matters: when mayBeLiving is 0 the move button does not exist
    // and findChild gives null, which a null click would match.
    if (clicked == nullptr) {
        return WriteChoice::Cancel;
    }
    if (clicked == box->findChild<QPushButton*>(QStringLiteral("WriteBut"))) {
        return WriteChoice::Write;
    }
    if (clicked == box->findChild<QPushButton*>(QStringLiteral("MoveMayBeLivingBut"))) {
        return WriteChoice::MoveMayBeLiving;
    }
    return WriteChoice::Cancel;
}

void QtDialogs::ReportWritten(const WrittenReport& report) {
    std::unique_ptr<QMessageBox> box = MakeWrittenBox(report, owner_);
    box->exec();
    // The folder is opened only after the box has closed, and only for this button; OK is the
    // escape button, so closing the box opens nothing. fromLocalFile keeps characters such as "#"
    // part of the path.
    if (box->clickedButton() == box->findChild<QPushButton*>(QStringLiteral("OpenFolderBut")) &&
        !QDesktopServices::openUrl(QUrl::fromLocalFile(report.folder))) {
        // Without a file manager the click would do nothing at all.
        ShowMessage(NoFileManagerWarning(report.folder), MessageKind::Warning, kButtonOk,
                    kHelpNoFileManager);
    }
}

void QtDialogs::ReportError(const QString& message, int helpContext) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kinshade"), ShownLines(message),
                    QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    KeepHelpUsable(box);
    // A topic given by the caller wins. Otherwise the message decides: "a.ged: not a GEDCOM file"
    // with kHelpNone leads to kHelpNotGedcom, and unknown wording to kHelpFileError.
    SetHelpContext(&box,
                   helpContext != kHelpNone ? helpContext : ReportedErrorHelpContext(message));
    box.exec();
}

}  // namespace kinshade
