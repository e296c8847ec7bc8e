#pragma once

#include <string>
#include <vector>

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

// The names a temporary file for target may take, in the order to try them: TempNameFor first,
// then the same with a number before its ".tmp" ("family.1.tmp", "family.2.tmp", ...), so that a
// file of that name that is not this run's own is never replaced. Every run over the same target
// tries the same names in the same order, so two of them meet on the first free one.
std::vector<std::string> TempNamesFor(const std::string& target, const std::string& input,
                                      FileSystem& files);

// The temporary and backup names of an in-place output over input. The backup is input with the
// extension ".gbk", or input with ".gbk" appended when that would be the input itself.
TOutputNames OutputNamesFor(const std::string& input, FileSystem& files);

}  // namespace kinshade
