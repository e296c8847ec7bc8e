#pragma once

#include <QString>
#include <optional>

namespace kinshade {

// The kind of a message dialog: it chooses the icon and the title.
enum class MessageKind { Warning, Error, Information, Confirmation };

// The buttons of a message dialog, as a set; the answer is one of them.
enum MessageButton : unsigned {
    kButtonOk = 1u << 0,
    kButtonYes = 1u << 1,
    kButtonNo = 1u << 2,
    kButtonCancel = 1u << 3,
};
using MessageButtons = unsigned;

// What the file-open dialog is asked for. It accepts only an existing file in an existing folder,
// one file at a time.
struct FileOpenRequest {
    QString title;
    QString filter;  // display text with the pattern in brackets: "GEDCOM files (*.ged)"
    QString startFolder;
};

// Every dialog the wizard shows goes through this interface, so that tests answer them without a
// modal loop. Texts are shown as plain text, never as markup.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message dialog without a Help button; closing it without a button counts as Cancel.
    // helpContext is the help topic F1 shows while the dialog is open.
    virtual MessageButton ShowMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                                      int helpContext) = 0;
    // The chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<QString> ChooseFileToOpen(const FileOpenRequest& request) = 0;
    // The application's error report: a failure's message in a message box, with the help topic
    // F1 shows while it is open (0: none).
    virtual void ReportError(const QString& message, int helpContext) = 0;
};

}  // namespace kinshade
