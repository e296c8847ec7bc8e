#include "ui/FileOpenDialog.h"

#include <QFileDialog>

namespace kinshade {

void ConfigureFileOpenDialog(QFileDialog& dialog, const FileOpenRequest& request) {
    // The desktop's own dialog would match the pattern case-sensitively; ours does not.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(request.filter);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setDirectory(request.startFolder);
}

}  // namespace kinshade
