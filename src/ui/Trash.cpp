#include "ui/Trash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace kinshade {

namespace {

// The home trash ($XDG_DATA_HOME/Trash), made as Qt makes it when it is missing: owner-only, and
// only inside an existing data folder.
bool HomeTrashReady() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir::isAbsolutePath(data)) {
        return false;
    }
    const QString trash = QDir(data).filePath(QStringLiteral("Trash"));
    if (!QFileInfo(trash).isDir() && QDir(data).mkdir(QStringLiteral("Trash"))) {
        QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return QFileInfo(trash).isDir();
}

}  // namespace

bool MoveToTrash(const QString& path) {
    // Where Qt finds no trash at all, it takes the working folder for one and reports success
    // (seen with Qt 6.4): the file would vanish into a "files" folder wherever the program was
    // started. With the home trash in place Qt always has a real one.
    return HomeTrashReady() && QFile::moveToTrash(path);
}

}  // namespace kinshade
