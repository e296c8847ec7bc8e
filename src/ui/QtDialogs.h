#pragma once

#include "ui/Dialogs.h"

class QWidget;

namespace kinshade {

// The real dialogs: QMessageBox and the Qt file dialog, owned by the given window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    MessageButton ShowMessage(const QString& text, MessageKind kind, MessageButtons buttons,
                              int helpContext) override;
    std::optional<QString> ChooseFileToOpen(const FileOpenRequest& request) override;
    void ReportError(const QString& message, int helpContext) override;

private:
    QWidget* owner_;
};

}  // namespace kinshade
