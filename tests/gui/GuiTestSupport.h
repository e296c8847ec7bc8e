#pragma once

#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "passes/Progress.h"
#include "ui/Dialogs.h"

namespace kinshade::test {

// Answers the wizard's dialogs from a script and records what was asked.
class FakeDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        MessageKind kind;
        MessageButtons buttons;
        int helpContext;
        MessageButtons defaultButton;
    };

    using Dialogs::ShowMessage;
    MessageButton ShowMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                              int helpContext, MessageButtons defaultButton) override;
    std::optional<QString> ChooseFileToOpen(const FileOpenRequest& request) override;
    std::optional<QString> ChooseFileToSave(const FileSaveRequest& request) override;
    WriteChoice ConfirmWrite(const WriteSummary& summary) override;
    void ReportWritten(const WrittenReport& report) override { written.push_back(report); }
    void ReportError(const QString& message, int helpContext) override {
        errors.push_back(message);
        errorHelp.push_back(helpContext);
    }

    // Answers, used in order; with none left a message is answered Cancel and a file dialog is
    // cancelled. An empty file name cancels the file dialog.
    std::deque<MessageButton> answers;
    std::deque<QString> files;
    // The file-save dialog's answers, as files is the file-open dialog's.
    std::deque<QString> saveFiles;
    // The summary before writing: true for "Write". With none left it is "Write", as a user who
    // has read it goes on.
    std::deque<bool> writeAnswers;
    // Answers to the summary taken before writeAnswers (for "Move all who may be living").
    std::deque<WriteChoice> writeChoices;

    std::vector<Message> messages;
    std::vector<FileOpenRequest> requests;
    std::vector<FileSaveRequest> saveRequests;
    std::vector<WriteSummary> summaries;
    std::vector<WrittenReport> written;
    QStringList errors;
    std::vector<int> errorHelp;  // the help context of each error
};

// One wizard on a temporary folder: its own settings folder (through "appdata"), its own files,
// its own home folder and trash.
class Wizard {
public:
    Wizard();
    ~Wizard();

    // Creates the window, as the program starts, on the given file operations.
    TMainForm& Open(FileSystem& files = RealFileSystem());
    // Closes the window, as the close box does, and destroys it.
    void Close();
    TMainForm& Form() { return *form_; }

    // A path inside the temporary folder, and a file written there.
    std::string Path(const std::string& name) const;
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string SettingsPath() const;
    // The settings file's text, or empty when it does not exist.
    std::string SettingsText() const;
    void WriteSettings(const std::string& text) const;
    // Where a file moved to the trash lies.
    std::string TrashPath(const std::string& name) const;
    // Leaves the wizard without a trash: its folder cannot be made.
    void RemoveTrash();

    // "Browse", choosing the path (or cancelling when nullopt).
    void Choose(std::optional<std::string> path);
    // "&Next"/"&Finish" and "&Quit"/"&Back" as the mouse presses them.
    void Right();
    void Middle();

    FakeDialogs dialogs;

private:
    QTemporaryDir dir_;
    QByteArray savedAppData_;
    QByteArray savedHome_;
    QByteArray savedDataHome_;
    std::unique_ptr<TMainForm> form_;
};

// Passes on a pass's reports to the wizard's progress and holds the pass at its first report, on
// its own thread, until "Cancel" has been pressed or Release is called: the progress dialog is
// then sure to appear while the pass runs.
class HeldProgress : public ProgressObserver {
public:
    explicit HeldProgress(ProgressObserver& shown) : shown_(shown) {}

    void Begin(const std::string& what, uint64_t totalBytes) override {
        shown_.Begin(what, totalBytes);
    }
    void Advance(uint64_t bytesDone) override;
    void End() override { shown_.End(); }
    bool CancelRequested() override { return shown_.CancelRequested(); }

    void Release() { released_ = true; }
    // The pass has reached its first report.
    bool Held() const { return held_; }

private:
    ProgressObserver& shown_;
    std::atomic<bool> held_{false};
    std::atomic<bool> released_{false};
};

// Presses "Cancel" on the wizard's progress dialog as soon as it shows.
void PressCancelWhenShown(BusyProgress& busy);

// A file of count individuals, born from 1900 on, four lines each: large enough that a pass
// reports its progress (every 16384 lines) a few times.
std::string ManyIndividuals(int count);

// A small family: John Smith, born 1920, living; Ann Brown, 1850 to 1920; mary adams, born 1800.
// I1 and I2 are the spouses of F1.
std::string SmallFamily();

// Lines joined with LF.
std::string Lines(const std::vector<std::string>& lines);

}  // namespace kinshade::test
