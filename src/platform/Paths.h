#pragma once

#include <string>
#include <string_view>

namespace kinshade {

// Paths are split by one rule everywhere: a backslash, a slash or a colon ends a folder part, so
// that a name typed or stored in either form gives the same file name, extension and folder.
bool IsPathSeparator(char c);

// The file-name part of a path: the text after its last separator.
std::string_view FileNamePart(std::string_view path);

// The folder part of a path: everything before the file-name part, its last separator included.
std::string_view FolderPart(std::string_view path);

// The extension of a path, with its ".": the text from the last "." of the file-name part to the
// end. A "." that stands first in the whole path or directly after a slash or backslash starts no
// extension (".ged" and "/data/.profile" have none; a colon does not count here). Empty when
// there is none.
std::string_view FileExtension(std::string_view path);

// The path with its extension replaced by ext, or with ext appended when it has none.
std::string ChangeFileExt(std::string_view path, std::string_view ext);

}  // namespace kinshade
