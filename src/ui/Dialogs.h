#pragma once

#include <QString>
#include <cstddef>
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

// What the file-save dialog is asked for: a new or existing file, proposed under fileName.
struct FileSaveRequest {
    QString title;
    QString filter;
    QString startFolder;
    QString fileName;
};

// What "&Finish" is about to write, for the user to confirm before anything is written.
struct WriteSummary {
    QString file;                  // the chosen file's name
    bool removes = false;          // the living are removed, else masked
    size_t living = 0;             // individuals masked or removed
    size_t published = 0;          // individuals published in full
    bool dropsLivingOnly = false;  // records only the living refer to are left out
    QString backup;                // the name the original is kept under
    size_t mayBeLiving = 0;        // of those published, people with a sign of being alive
    size_t moved = 0;              // people the user moved between the lists
};

// The answers to the summary before writing.
enum class WriteChoice { Write, Cancel, MoveMayBeLiving };

// Where the files are once a pass has written, and what it did, as the output pass counted it.
struct WrittenReport {
    QString output;         // the file to share, full path
    QString original;       // the original, full path
    QString folder;         // the folder of the file to share, as the file system names it
    bool removed = false;   // the living were removed, else masked
    size_t living = 0;      // records masked, or removed (families of the living only among them)
    size_t livingOnly = 0;  // other records left out
};

// Every dialog the wizard shows goes through this interface, so that tests answer them without a
// modal loop. Texts are shown as plain text, never as markup.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message dialog without a Help button; closing it without a button counts as Cancel.
    // helpContext is the help topic F1 shows while the dialog is open. defaultButton is the one
    // Enter presses (one of buttons; 0: the toolkit's choice). A question whose Yes loses work
    // makes the safe answer the default.
    virtual MessageButton ShowMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                                      int helpContext, MessageButtons defaultButton) = 0;
    MessageButton ShowMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                              int helpContext) {
        return ShowMessage(text, kind, buttons, helpContext, 0);
    }
    // The chosen file's full path, or nothing when the user cancelled.
    virtual std::optional<QString> ChooseFileToOpen(const FileOpenRequest& request) = 0;
    // The path to write to, or nothing when the user cancelled.
    virtual std::optional<QString> ChooseFileToSave(const FileSaveRequest& request) = 0;
    // Shows what is about to be written, with "Write" and "Cancel", and, when some of those
    // published may be living, "Move all who may be living".
    virtual WriteChoice ConfirmWrite(const WriteSummary& summary) = 0;
    // Says where the written file and the original are, with "Open folder" and "OK"; says so when
    // no file manager can be started to open the folder.
    virtual void ReportWritten(const WrittenReport& report) = 0;
    // The application's error report: a failure's message in a message box, with the help topic
    // F1 shows while it is open (0: the topic of the failure its text names, else the one on
    // failures in general; see ReportedErrorHelpContext).
    virtual void ReportError(const QString& message, int helpContext) = 0;
};

}  // namespace kinshade
