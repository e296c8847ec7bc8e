#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <vector>

#include "passes/Progress.h"

class QWidget;

namespace kinshade {

// Runs a pass on a worker thread while the program's windows keep painting but ignore input,
// under the hourglass. Once the pass has taken longer than a moment, a progress dialog modal to
// the window shows the step under way, how far it has got and "Cancel". The pass reports here, as
// its ProgressObserver, from its own thread.
class BusyProgress : public QObject, public ProgressObserver {
    Q_OBJECT
public:
    explicit BusyProgress(QWidget* owner,
                          std::chrono::milliseconds showAfter = std::chrono::milliseconds(300));
    ~BusyProgress() override;

    // Runs work on a worker thread and returns once it has ended, handling the program's events
    // meanwhile. subject names the file; step names the work until the pass names its own step.
    // What work throws is thrown again here.
    void Run(const QString& subject, const QString& step, const std::function<void()>& work);

    bool Busy() const { return running_; }
    // The progress dialog while it is shown, else nullptr.
    QProgressDialog* Dialog() const { return dialog_; }
    // What "Cancel" does: the pass stops at its next report with an error of the kind Cancelled.
    void RequestCancel();

    // From the worker thread.
    void Begin(const std::string& what, uint64_t totalBytes) override;
    void Advance(uint64_t bytesDone) override;
    void End() override;
    bool CancelRequested() override { return cancel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kSteps = 1000;
    static constexpr int kPollMilliseconds = 50;

    struct Step {
        QString name;
        uint64_t totalBytes = 0;
        uint64_t bytesDone = 0;
    };

    // The dialog follows the pass, and appears once the moment has passed.
    void Poll();
    Step CurrentStep() const;
    void ShowDialog();
    void CloseDialog();
    bool InDialog(QObject* watched) const;

    QWidget* owner_;
    std::chrono::milliseconds showAfter_;
    bool running_ = false;
    QString subject_;
    QString firstStep_;
    QElapsedTimer clock_;
    QTimer poll_;
    QPointer<QProgressDialog> dialog_;
    std::atomic<bool> cancel_{false};
    mutable std::mutex mutex_;  // guards steps_, which the worker writes
    std::vector<Step> steps_;
};

}  // namespace kinshade
