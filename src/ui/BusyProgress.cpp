#include "ui/BusyProgress.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <memory>

#include "ui/DisplayText.h"
#include "ui/Translate.h"

namespace kinshade {

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::Drop:
            return true;
        default:
            return false;
    }
}

// A progress dialog that stays until the pass has stopped: "Cancel" and Escape only ask for it.
class CancellableProgress : public QProgressDialog {
public:
    explicit CancellableProgress(QWidget* owner)
        : QProgressDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
        // Qt joins the two by name, so only a disconnect by name undoes it.
        disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
    }

    void reject() override { emit canceled(); }
};

}  // namespace

BusyProgress::BusyProgress(QWidget* owner, std::chrono::milliseconds showAfter)
    : owner_(owner), showAfter_(showAfter) {
    poll_.setInterval(kPollMilliseconds);
    connect(&poll_, &QTimer::timeout, this, &BusyProgress::Poll);
}

BusyProgress::~BusyProgress() {
    CloseDialog();
}

void BusyProgress::Run(const QString& subject, const QString& step,
                       const std::function<void()>& work) {
    running_ = true;
    cancel_ = false;
    subject_ = subject;
    // The step as the core words it, in the user's language.
    const QByteArray stepBytes = step.toUtf8();
    firstStep_ =
        CoreWords(std::string_view(stepBytes.constData(), static_cast<size_t>(stepBytes.size())));
    {
        std::lock_guard lock(mutex_);
        steps_.clear();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
    clock_.start();
    poll_.start();

    std::exception_ptr failure;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    // Queued to this thread: the loop below quits even when the pass ends before it starts.
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();

    poll_.stop();
    CloseDialog();
    // Input that arrived while the pass ran is dropped, not replayed afterwards.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    running_ = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void BusyProgress::RequestCancel() {
    cancel_ = true;
    if (dialog_ != nullptr) {
        // Asked once; the dialog stays until the pass has stopped.
        if (auto* button = dialog_->findChild<QPushButton*>()) {
            button->setEnabled(false);
        }
    }
}

void BusyProgress::Begin(const std::string& what, uint64_t totalBytes) {
    Step step{CoreWords(what), totalBytes, 0};
    std::lock_guard lock(mutex_);
    steps_.push_back(std::move(step));
}

void BusyProgress::Advance(uint64_t bytesDone) {
    std::lock_guard lock(mutex_);
    if (!steps_.empty()) {
        steps_.back().bytesDone = bytesDone;
    }
}

void BusyProgress::End() {
    std::lock_guard lock(mutex_);
    if (!steps_.empty()) {
        steps_.pop_back();
    }
}

BusyProgress::Step BusyProgress::CurrentStep() const {
    std::lock_guard lock(mutex_);
    return steps_.empty() ? Step{firstStep_, 0, 0} : steps_.back();
}

void BusyProgress::Poll() {
    if (dialog_ == nullptr) {
        // A short pass ends before the dialog would appear: it never flashes.
        if (clock_.elapsed() < showAfter_.count()) {
            return;
        }
        ShowDialog();
    }
    const Step step = CurrentStep();
    const QString label = step.name + QLatin1Char('\n') + subject_;
    if (dialog_->labelText() != label) {
        dialog_->setLabelText(label);
    }
    const uint64_t done = std::min(step.bytesDone, step.totalBytes);
    dialog_->setValue(step.totalBytes == 0 ? 0 : static_cast<int>(done * kSteps / step.totalBytes));
}

void BusyProgress::ShowDialog() {
    auto* dialog = new CancellableProgress(owner_);
    dialog->setObjectName(QStringLiteral("ProgressDialog"));
    dialog->setWindowTitle(QStringLiteral("Kinshade"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setCancelButtonText(Kinshade::tr("Cancel"));
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->setRange(0, kSteps);
    dialog->setMinimumWidth(dialog->fontMetrics().averageCharWidth() * 48);
    connect(dialog, &QProgressDialog::canceled, this, &BusyProgress::RequestCancel);
    dialog_ = dialog;
    // Still busy, but "Cancel" can be clicked.
    QApplication::changeOverrideCursor(Qt::BusyCursor);
    const Step step = CurrentStep();
    dialog->setLabelText(step.name + QLatin1Char('\n') + subject_);
    dialog->show();
    if (cancel_) {
        RequestCancel();
    }
}

void BusyProgress::CloseDialog() {
    if (dialog_ != nullptr) {
        dialog_->hide();
        delete dialog_;
    }
}

bool BusyProgress::InDialog(QObject* watched) const {
    if (dialog_ == nullptr) {
        return false;
    }
    if (auto* window = qobject_cast<QWindow*>(watched)) {
        return window == dialog_->windowHandle();
    }
    // The dialog, its controls, and its Escape shortcut, which is an object of its own.
    for (QObject* object = watched; object != nullptr; object = object->parent()) {
        if (object == dialog_) {
            return true;
        }
    }
    return false;
}

bool BusyProgress::eventFilter(QObject* watched, QEvent* event) {
    if (IsUserInput(event->type()) && !InDialog(watched)) {
        return true;
    }
    if (event->type() == QEvent::Close && watched == dialog_) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kinshade
