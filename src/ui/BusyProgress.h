#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <chrono>

#include "passes/Progress.h"

class QWidget;

namespace kinshade {

// What the user sees while a pass runs: the hourglass, the program's windows deaf to input, and,
// once the pass has taken longer than a moment, a modal dialog showing how far it has got. Begin
// and End may nest; the outermost pair covers the whole time and names the work as a whole, the
// nested ones name the step under way.
class TBusyProgress : public QObject, public ProgressObserver {
    Q_OBJECT
public:
    explicit TBusyProgress(QWidget* owner,
                           std::chrono::milliseconds showAfter = std::chrono::milliseconds(400));
    ~TBusyProgress() override;

    void Begin(const std::string& what, uint64_t totalBytes) override;
    void Advance(uint64_t bytesDone) override;
    void End() override;

    bool Busy() const { return depth_ > 0; }
    // The progress dialog while it is shown, else nullptr.
    QProgressDialog* Dialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kSteps = 1000;

    void ShowDialog();
    void CloseDialog();

    QWidget* owner_;
    std::chrono::milliseconds showAfter_;
    int depth_ = 0;
    QString subject_;
    QString label_;
    uint64_t totalBytes_ = 0;
    QElapsedTimer clock_;
    QPointer<QProgressDialog> dialog_;
};

}  // namespace kinshade
