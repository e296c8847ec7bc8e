#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <string>

namespace kinshade {

class FileSystem;

// What the old-backup question tells of each of its two files, so that the user sees which one
// holds the newer or larger work before anything is replaced. The texts are the same in every
// locale: "1.2 MB", "16 Dec 2026 14:03".

// A file's size: "1 byte", "999 bytes", "1.2 kB", "3.4 MB" (units of 1000, one decimal).
QString FileSizeText(qint64 bytes);

// A moment as the local clock shows it: "16 Dec 2026 14:03".
QString ChangeTimeText(const QDateTime& time);

// A line on the file at path (the file system's bytes): "NAME (ROLE): SIZE, changed TIME", or
// "NAME (ROLE): not found" when it is gone. The size and "changed TIME" hold no-break spaces.
QString FileFactsLine(FileSystem& files, const std::string& path, const QString& role);

}  // namespace kinshade
