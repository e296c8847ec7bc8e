#include "ui/QtDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "ui/FileOpenDialog.h"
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
    return QMessageBox::NoIcon;
}

QString TitleOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Warning:
            return QStringLiteral("Warning");
        case MessageKind::Error:
            return QStringLiteral("Error");
        case MessageKind::Information:
            return QStringLiteral("Information");
        case MessageKind::Confirmation:
            return QStringLiteral("Confirmation");
    }
    return {};
}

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
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A message blocks only the window that shows it, so that the help window that F1 opens from
// inside the message can be scrolled and followed while the message waits.
void KeepHelpUsable(QMessageBox& box) {
    if (box.parentWidget() != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
}

}  // namespace

MessageButton QtDialogs::ShowMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                                     int helpContext) {
    QMessageBox box(IconOf(kind), TitleOf(kind), ShownLines(text), StandardButtonsOf(buttons),
                    owner_);
    box.setTextFormat(Qt::PlainText);
    KeepHelpUsable(box);
    SetHelpContext(&box, helpContext);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return kButtonYes;
        case QMessageBox::No:
            return kButtonNo;
        case QMessageBox::Ok:
            return kButtonOk;
        default:
            return kButtonCancel;
    }
}

std::optional<QString> QtDialogs::ChooseFileToOpen(const FileOpenRequest& request) {
    QFileDialog dialog(owner_);
    ConfigureFileOpenDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

void QtDialogs::ReportError(const QString& message, int helpContext) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kinshade"), ShownLines(message),
                    QMessageBox::Ok, owner_);
    box.setTextFormat(Qt::PlainText);
    KeepHelpUsable(box);
    SetHelpContext(&box, helpContext);
    box.exec();
}

}  // namespace kinshade
