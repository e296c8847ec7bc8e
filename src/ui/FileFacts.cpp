#include "ui/FileFacts.h"

#include <QLocale>
#include <iterator>

#include "platform/FileSystem.h"
#include "platform/Paths.h"
#include "ui/DisplayText.h"
#include "ui/Translate.h"

namespace kinshade {

QString FileSizeText(qint64 bytes) {
    if (bytes < 1000) {
        return bytes == 1 ? Kinshade::tr("1 byte") : Kinshade::tr("%1 bytes").arg(bytes);
    }
    static const char* const kUnits[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    double size = static_cast<double>(bytes) / 1000;
    size_t unit = 0;
    // Moved up before it would show as "1000.0".
    while (size >= 999.95 && unit + 1 < std::size(kUnits)) {
        size /= 1000;
        ++unit;
    }
    return QString::number(size, 'f', 1) + QLatin1Char(' ') + QString::fromLatin1(kUnits[unit]);
}

QString ChangeTimeText(const QDateTime& time) {
    // The C locale's month names are English whatever the user's language: one format everywhere.
    return QLocale::c().toString(time.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm"));
}

QString FileFactsLine(FileSystem& files, const std::string& path, const QString& role) {
    const QString name = Kinshade::tr("%1 (%2): ").arg(DisplayText(FileNamePart(path)), role);
    // Asked of the bytes themselves: a name that is not UTF-8 has no QString that leads to it.
    const std::optional<FileStatus> facts = files.StatusOf(path);
    if (!facts) {
        return name + Kinshade::tr("not found");
    }
    // Where the message wraps, it wraps between the size and the time, never inside either.
    const auto unbroken = [](QString text) { return text.replace(QLatin1Char(' '), QChar::Nbsp); };
    const QDateTime changed = QDateTime::fromSecsSinceEpoch(facts->modifiedSeconds);
    return name + unbroken(FileSizeText(static_cast<qint64>(facts->size))) + QStringLiteral(", ") +
           unbroken(Kinshade::tr("changed %1").arg(ChangeTimeText(changed)));
}

}  // namespace kinshade
