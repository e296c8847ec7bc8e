#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>

#include "ui/Translate.h"

namespace kinshade {

// The question about an old backup of the chosen file: three lines, each joined to the next by a
// single carriage return.
inline QString OldBackupQuestion() {
    return Kinshade::tr(
        "An old version of the input-file exists\r"
        "To replace your choice with the old version click button [Yes]\r"
        "To remove the old version click button [No]");
}

// The old-backup question, then a line on each file (see FileFactsLine), so that the user sees
// which holds the newer or larger work.
inline QString OldBackupQuestion(const QString& chosenFacts, const QString& backupFacts) {
    return OldBackupQuestion() + QLatin1Char('\r') + chosenFacts + QLatin1Char('\r') + backupFacts;
}

// Said when "Open folder" finds no program to show the folder in; the path is put in as text.
inline QString NoFileManagerWarning(const QString& folder) {
    return Kinshade::tr(
               "No file manager could be started to open the folder\r%1\r"
               "Open it yourself: the file to share is there.")
        .arg(folder);
}

// Asked before a file is deleted for good, when it cannot go to the trash: the old backup, or the
// chosen file that the old backup is to replace. The file name is put in as text.
inline QString NoTrashQuestion(const QString& fileName) {
    return Kinshade::tr("No trash is available for %1. Delete it for good?").arg(fileName);
}

// "Living entry for %s not found"; the identifier is put in as text, never used as a format.
inline QString LivingEntryNotFound(const QString& identifier) {
    return Kinshade::tr("Living entry for %1 not found").arg(identifier);
}

// Asked before the window closes on the review page with moves that no file holds yet; No, the
// default, goes back to the review.
inline QString CloseUnwrittenQuestion() {
    return Kinshade::tr(
        "Close without writing the file?\r"
        "The moves you made between the lists are written nowhere yet: closing loses them, and "
        "the people you moved into the living list would be judged by the rules alone next "
        "time.\r"
        "Yes closes and loses the moves; No goes back to the review.");
}

// After a new analysis of the same file: the earlier moves that could not be made again, one line
// each ("I12 Smith, John"), a few at most, then how many more.
inline QString MovesNotMadeAgain(const QStringList& people, size_t more) {
    QString text = Kinshade::tr(
        "Your moves from the last review were made again, except for these people, who are no "
        "longer in the file:");
    for (const QString& person : people) {
        text += QLatin1Char('\r') + person;
    }
    if (more != 0) {
        text += QLatin1Char('\r') + Kinshade::tr("and %1 more").arg(more);
    }
    return text;
}

}  // namespace kinshade
