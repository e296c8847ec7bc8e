#include "ui/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace kinshade {

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Makes the folder and whichever of its parents are missing, each owner-only, as a fresh account's
// data folder and trash are made. False when the folder is not there afterwards.
bool MakeOwnerOnlyPath(const QString& folder) {
    QStringList missing;
    QString at = QDir::cleanPath(folder);
    while (!QFileInfo::exists(at)) {
        missing.prepend(at);
        const QString parent = QFileInfo(at).path();
        if (parent == at) {
            break;
        }
        at = parent;
    }
    for (const QString& path : missing) {
        if (!QDir().mkdir(path)) {
            return false;
        }
        QFile::setPermissions(path, kOwnerOnly);
    }
    return QFileInfo(folder).isDir();
}

// The home trash ($XDG_DATA_HOME/Trash, else ~/.local/share/Trash) with its "files" and "info"
// folders. A fresh account has none yet; the trash's rules let a program make it then.
bool HomeTrashReady() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        return false;
    }
    const QDir trash(QDir(data).filePath(QStringLiteral("Trash")));
    return MakeOwnerOnlyPath(trash.filePath(QStringLiteral("files"))) &&
           MakeOwnerOnlyPath(trash.filePath(QStringLiteral("info")));
}

}  // namespace

bool MoveToTrash(const QString& path) {
    // Where Qt finds no trash at all, it takes the working folder for one and reports success
    // (seen with Qt 6.4): the file would vanish into a "files" folder wherever the program was
    // started. With the home trash in place Qt always has a real one.
    return HomeTrashReady() && QFile::moveToTrash(path);
}

}  // namespace kinshade
