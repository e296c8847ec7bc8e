#pragma once

class QWidget;

namespace kinshade {

// Help context numbers: the topics of the help window, each shown by one bundled page (see
// HelpSystem::TopicPage). The only table of these numbers.
enum HelpContext : int {
    kHelpNone = 0,
    kHelpMainWindow = 20,
    kHelpOptionsPage = 30,
    kHelpReviewPage = 40,
    kHelpLivingEntryNotFound = 100,
    kHelpOldBackup = 120,
    kHelpNoTrash = 130,
    kHelpRenameWarning = 140,
    kHelpFolderFlush = 150,
    kHelpInputLocked = 160,
    kHelpInputChanged = 170,
    kHelpWriteSummary = 180,
    kHelpWritten = 190,
    kHelpCloseUnwritten = 200,
    kHelpNotGedcom = 210,
    kHelpCannotCreate = 220,
    kHelpOutputIsInput = 230,
    kHelpNoFileManager = 240,
    kHelpFileError = 250,
};

// Gives a widget its help context number (0: none of its own).
void SetHelpContext(QWidget* widget, int context);
int OwnHelpContext(const QWidget* widget);

// The help context that F1 on the widget asks for: its own number when not 0, else its parent's,
// and so on up to the window; 0 when none has one. A control of a window that shows pages (child
// widgets with numbers of their own) but lies on none of them, such as a button below the pages,
// asks for the number of the page on show rather than the window's.
int FindHelpContext(const QWidget* widget);

}  // namespace kinshade
