#pragma once

#include <QString>

namespace kinshade {

// The question about an old backup of the chosen file: three lines, each joined to the next by a
// single carriage return.
inline QString OldBackupQuestion() {
    return QStringLiteral(
        "An old version of the input-file exists\r"
        "To replace your choice with the old version click button [Yes]\r"
        "To remove the old version click button [No]");
}

// Asked before the old backup is deleted for good, when it cannot go to the trash; the file name
// is put in as text.
inline QString NoTrashQuestion(const QString& fileName) {
    return QStringLiteral("No trash is available for ") + fileName +
           QStringLiteral(". Delete it for good?");
}

// "Living entry for %s not found"; the identifier is put in as text, never used as a format.
inline QString LivingEntryNotFound(const QString& identifier) {
    return QStringLiteral("Living entry for ") + identifier + QStringLiteral(" not found");
}

// Asked before the window closes on the review page with moves that no file holds yet.
inline QString CloseUnwrittenQuestion() {
    return QStringLiteral("Close without writing the file?");
}

}  // namespace kinshade
