/*
 * Maps help context numbers to bundled pages and shows them in a single help window, which is
 * created on demand. THelpHook filters the application's key presses, asks FindHelpContext for the
 * number that belongs to the widget and passes it to HelpSystem. Show does the work for both the
 * contents page and the topics.
 */
#include "ui/help/HelpSystem.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>

#include "ui/Translate.h"
#include "ui/help/HelpContext.h"
#include "ui/help/HelpPlacement.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/Resources.h"

namespace kinshade {

namespace {

struct Topic {
    int context;
    const char* page;
};

constexpr Topic kTopics[] = {
    {kHelpMainWindow, "wizard.html"},
    {kHelpOptionsPage, "options.html"},
    {kHelpReviewPage, "review.html"},
    {kHelpLivingEntryNotFound, "living-entry-not-found.html"},
    {kHelpOldBackup, "old-backup.html"},
    {kHelpNoTrash, "no-trash.html"},
    {kHelpRenameWarning, "rename-warning.html"},
    {kHelpFolderFlush, "folder-flush.html"},
    {kHelpInputLocked, "input-locked.html"},
    {kHelpInputChanged, "input-changed.html"},
    {kHelpWriteSummary, "write-summary.html"},
    {kHelpWritten, "written.html"},
    {kHelpCloseUnwritten, "close-unwritten.html"},
    {kHelpNotGedcom, "not-gedcom.html"},
    {kHelpCannotCreate, "cannot-create.html"},
    {kHelpOutputIsInput, "output-is-input.html"},
    {kHelpNoFileManager, "no-file-manager.html"},
    {kHelpFileError, "file-error.html"},
};

// The page in the user's language where the help has it (:/help/de/, :/help/fr/), else in English.
QUrl HelpPage(const char* name) {
    const QString page = QString::fromLatin1(name);
    const QString language = CurrentLanguage();
    if (language != QLatin1String("en")) {
        // One path serves two notations: ":/help/de/written.html" for the file check and
        // "qrc:/help/de/written.html" for the address returned.
        const QString translated = QStringLiteral("/help/") + language + QLatin1Char('/') + page;
        if (QFile::exists(QLatin1Char(':') + translated)) {
            return QUrl(QStringLiteral("qrc:") + translated);
        }
    }
    return QUrl(QStringLiteral("qrc:/help/") + page);
}

}  // namespace

HelpSystem::~HelpSystem() {
    CloseAll();
}

QUrl HelpSystem::ContentsPage() {
    return HelpPage("index.html");
}

QUrl HelpSystem::TopicPage(int context) {
    for (const Topic& topic : kTopics) {
        if (topic.context == context) {
            return HelpPage(topic.page);
        }
    }
    return ContentsPage();
}

void HelpSystem::ShowContents() {
    Show(ContentsPage());
}

void HelpSystem::ShowTopic(int context) {
    Show(TopicPage(context));
}

void HelpSystem::Show(const QUrl& page) {
    RegisterResources();
    // The window deletes itself when closed and the QPointer then turns null, so the next request
    // builds a new one.
    if (window_ == nullptr) {
        window_ = new HelpWindow(ContentsPage());
        window_->setAttribute(Qt::WA_DeleteOnClose);
        // Only when it opens: afterwards it stays where the user puts it.
        if (anchor_ != nullptr) {
            PlaceBeside(*window_, *anchor_);
        }
    }
    window_->ShowPage(page);
    // A minimised help window comes back as it was before, maximised or not.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void HelpSystem::CloseAll() {
    if (window_ != nullptr) {
        window_->close();
        // Deletes at once instead of waiting for the event loop, which may no longer run at
        // shutdown. If closing has destroyed the window already, the pointer is null and this does
        // nothing.
        delete window_;
    }
}

// Needs an existing QApplication, and a HelpSystem that outlives the hook, since the destructor
// still calls it.
THelpHook::THelpHook(HelpSystem& help) : help_(help) {
    qApp->installEventFilter(this);
}

THelpHook::~THelpHook() {
    qApp->removeEventFilter(this);
    help_.CloseAll();
}

bool THelpHook::eventFilter(QObject* watched, QEvent* event) {
    // Objects that are not widgets are passed over, which also makes the cast to QWidget below
    // valid.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) {
        return false;
    }
    int context = FindHelpContext(static_cast<QWidget*>(watched));
    // With no topic found, the key goes on to the widget as usual; returning true further down
    // uses it up.
    if (context == 0) {
        return false;
    }
    help_.ShowTopic(context);
    return true;
}

}  // namespace kinshade
