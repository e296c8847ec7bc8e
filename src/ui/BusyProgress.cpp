#include "ui/BusyProgress.h"

#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <algorithm>

#include "ui/DisplayText.h"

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

}  // namespace

TBusyProgress::TBusyProgress(QWidget* owner, std::chrono::milliseconds showAfter)
    : owner_(owner), showAfter_(showAfter) {}

TBusyProgress::~TBusyProgress() {
    CloseDialog();
    if (depth_ > 0) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
}

void TBusyProgress::Begin(const std::string& what, uint64_t totalBytes) {
    if (depth_++ == 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        qApp->installEventFilter(this);
        clock_.start();
    }
    // The outermost Begin names the work as a whole (the file); a nested one the step under way.
    const QString text = DisplayText(what);
    if (depth_ == 1) {
        subject_ = text;
        label_ = text;
    } else {
        label_ = text + QLatin1Char('\n') + subject_;
    }
    totalBytes_ = totalBytes;
    if (dialog_ != nullptr) {
        dialog_->setLabelText(label_);
        dialog_->setValue(0);
    }
}

void TBusyProgress::Advance(uint64_t bytesDone) {
    if (depth_ == 0) {
        return;
    }
    if (dialog_ == nullptr) {
        if (clock_.elapsed() < showAfter_.count()) {
            return;
        }
        ShowDialog();
    }
    int step =
        totalBytes_ == 0
            ? 0
            : static_cast<int>(std::min<uint64_t>(bytesDone, totalBytes_) * kSteps / totalBytes_);
    dialog_->setValue(step);
    // Lets the dialog paint; input stays blocked by the filter.
    QCoreApplication::processEvents();
}

void TBusyProgress::End() {
    if (depth_ == 0) {
        return;
    }
    if (depth_ == 1) {
        CloseDialog();
        // Input that arrived while the pass ran is dropped, not replayed afterwards.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }
    --depth_;
}

void TBusyProgress::ShowDialog() {
    dialog_ =
        new QProgressDialog(owner_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog_->setWindowTitle(QStringLiteral("Kinshade"));
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setCancelButton(nullptr);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    dialog_->setMinimumDuration(0);
    dialog_->setRange(0, kSteps);
    dialog_->setLabelText(label_);
    dialog_->show();
}

void TBusyProgress::CloseDialog() {
    if (dialog_ != nullptr) {
        dialog_->hide();
        delete dialog_;
    }
}

bool TBusyProgress::eventFilter(QObject* watched, QEvent* event) {
    if (IsUserInput(event->type())) {
        return true;
    }
    if (event->type() == QEvent::Close && watched == dialog_) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace kinshade
