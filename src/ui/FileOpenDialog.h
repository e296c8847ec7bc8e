#pragma once

#include "ui/Dialogs.h"

class QFileDialog;

namespace kinshade {

// Sets up the program's own file dialog for a request: title, one filter whose pattern matches in
// any letter case, an existing file only, and the start folder.
void ConfigureFileOpenDialog(QFileDialog& dialog, const FileOpenRequest& request);

}  // namespace kinshade
