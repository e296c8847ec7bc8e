#pragma once

#include <QString>

namespace kinshade {

// Moves a file to the user's trash, where it can be restored from. False when there is no trash
// for it; the file then stays where it is.
bool MoveToTrash(const QString& path);

}  // namespace kinshade
