#pragma once

#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace kinshade {

// The file-name part of a path: the text after its last backslash, slash or colon.
std::string_view FileNamePart(std::string_view path);

// The extension of a path, with its ".": the text from the last "." of the file-name part to the
// end. A "." that stands first in the whole path or directly after a slash or backslash starts no
// extension (".ged" and "/data/.profile" have none). Empty when there is none.
std::string_view FileExtension(std::string_view path);

// The path with its extension replaced by ext, or with ext appended when it has none.
std::string ChangeFileExt(std::string_view path, std::string_view ext);

// The folder of a path on this system (the text before its last slash), "/" for a path right below
// the root, and empty for a bare file name.
std::string FolderOf(std::string_view path);

// Where the output pass puts its temporary file and the input's backup.
struct TOutputNames {
    std::string Temp;
    std::string Backup;
};

// The temporary name for a file written in place of target: target with the extension ".tmp".
// When that would name target itself or the file read (by name, or as the same file on the disk:
// a case-insensitive file system, a hard link), ".tmp" is appended instead, as often as needed.
std::string TempNameFor(const std::string& target, const std::string& input, FileSystem& files);

// The temporary and backup names of an in-place output over input. The backup is input with the
// extension ".gbk", or input with ".gbk" appended when that would be the input itself.
TOutputNames OutputNamesFor(const std::string& input, FileSystem& files);

}  // namespace kinshade
