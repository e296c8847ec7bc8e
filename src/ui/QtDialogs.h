#pragma once

#include <memory>

#include "ui/Dialogs.h"

class QMessageBox;
class QWidget;

namespace kinshade {

// The real dialogs: QMessageBox and the Qt file dialog, owned by the given window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    using Dialogs::ShowMessage;
    MessageButton ShowMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                              int helpContext, MessageButtons defaultButton) override;
    std::optional<QString> ChooseFileToOpen(const FileOpenRequest& request) override;
    std::optional<QString> ChooseFileToSave(const FileSaveRequest& request) override;
    WriteChoice ConfirmWrite(const WriteSummary& summary) override;
    void ReportWritten(const WrittenReport& report) override;
    void ReportError(const QString& message, int helpContext) override;

private:
    QWidget* owner_;
};

// The summary before writing, not yet shown: "Write" (the default, named "WriteBut") and "Cancel"
// ("CancelBut", also Escape).
std::unique_ptr<QMessageBox> MakeSummaryBox(const WriteSummary& summary, QWidget* owner);
// The report after writing, not yet shown: "Open folder" ("OpenFolderBut") and "OK" ("OkBut", the
// default).
std::unique_ptr<QMessageBox> MakeWrittenBox(const WrittenReport& report, QWidget* owner);

}  // namespace kinshade
