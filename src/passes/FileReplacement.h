#pragma once

#include <functional>
#include <string>

#include "gedcom/WriteGed.h"
#include "passes/OutputNames.h"
#include "passes/OutputPass.h"
#include "platform/FileSystem.h"
#include "platform/Utf16.h"

namespace kinshade {

// How a pruned file was put in place. A failed rename is no error: the writing ends normally
// with a warning, and nothing is lost.
struct TPruneResult {
    std::string RenameWarning;  // "Unable to rename X to Y", empty on success
    std::string OutputPath;     // where the pruned text is (the input's name on success)
    std::string BackupPath;     // where the input now is (empty when the output went elsewhere)
    std::string
        SyncWarning;  // the folder could not be flushed: the files may not survive a power cut
    TOutputCounts Counts;
};

// Writes the pruned text into a fresh temporary file.
using PrunedTextWriter = std::function<TOutputCounts(TWriteGed& output)>;

// Checks, after the pruned text is whole and before any name changes, that the input may still
// be replaced; raises Error when not.
using CheckBeforeRenames = std::function<void()>;

// The text is written in the given form (UTF-16 when the input was).
// Writes names.Temp through write (with the input's permissions), flushes it to the disk, checks,
// then renames the input to the backup and the temporary file to the input. On an error while
// writing or checking the temporary file is removed and the input is untouched; no rename ever
// replaces a file. An interrupt while writing removes the temporary file too.
TPruneResult ReplaceInPlace(FileSystem& files, const TOutputNames& names, TextEncoding encoding,
                            const PrunedTextWriter& write, const CheckBeforeRenames& check);

// Refuses (with Error) an output that is the input, that exists when overwrite is not set, or that
// is anything but a regular file or a symbolic link (a device, a pipe, a folder).
void CheckOutputTarget(FileSystem& files, const std::string& input, const std::string& output,
                       bool overwrite);

// Writes the pruned text to output (through a temporary file beside it) and leaves the input and
// its folder untouched. The target is checked as CheckOutputTarget does.
TPruneResult WriteBeside(FileSystem& files, const std::string& input, const std::string& output,
                         bool overwrite, TextEncoding encoding, const PrunedTextWriter& write,
                         const CheckBeforeRenames& check);

}  // namespace kinshade
