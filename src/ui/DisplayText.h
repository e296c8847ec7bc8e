#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kinshade {

// Bytes from a file (names, identifiers, paths) as text for the screen: UTF-8 where they are valid
// UTF-8, otherwise Windows-1252. Showing them never changes the bytes themselves.
QString DisplayText(std::string_view bytes);

// A path from a dialog as the bytes the file system uses, and back for the screen.
std::string PathBytes(const QString& path);

// A tooltip that shows text literally: Qt would take a tooltip that looks like markup for markup.
QString PlainToolTip(const QString& text);

// A window title that shows text literally: Qt takes "[*]" in a title for the modified marker.
QString PlainWindowTitle(const QString& text);

}  // namespace kinshade
