#pragma once

#include <string>

#include "platform/FileSystem.h"

namespace kinshade {

// Where an in-place output over Input puts its temporary file and the input's backup. Computed
// once, when the input is chosen, and handed to whatever needs them.
struct TOutputNames {
    std::string Input;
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
