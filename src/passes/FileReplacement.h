#pragma once

#include <functional>
#include <string>

#include "gedcom/WriteGed.h"
#include "passes/OutputNames.h"
#include "passes/OutputPass.h"
#include "platform/FileSystem.h"

namespace kinshade {

// How a pruned file was put in place. A failed rename is no error: the writing ends normally
// with a warning, and nothing is lost.
struct TPruneResult {
    std::string RenameWarning;  // "Unable to rename X to Y", empty on success
    std::string OutputPath;     // where the pruned text is (the input's name on success)
    std::string BackupPath;     // where the input now is (empty when the output went elsewhere)
    TOutputCounts Counts;
};

// Writes the pruned text into a fresh temporary file.
using WritePrunedText = std::function<TOutputCounts(TWriteGed& output)>;

// Writes names.Temp through write, flushes it to the disk, then renames the input to the backup
// and the temporary file to the input. On an error while writing the partial file is removed and
// the input is untouched; no rename ever replaces a file.
TPruneResult ReplaceInPlace(FileSystem& files, const TOutputNames& names,
                            const WritePrunedText& write);

// Refuses (with Error) an output that is the input, or that exists when overwrite is not set.
void CheckOutputTarget(FileSystem& files, const std::string& input, const std::string& output,
                       bool overwrite);

// Writes the pruned text to output (through a temporary file beside it) and leaves the input and
// its folder untouched. The target is checked as CheckOutputTarget does.
TPruneResult WriteBeside(FileSystem& files, const std::string& input, const std::string& output,
                         bool overwrite, const WritePrunedText& write);

}  // namespace kinshade
