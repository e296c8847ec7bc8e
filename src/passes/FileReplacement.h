#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gedcom/WriteGed.h"
#include "passes/OutputNames.h"
#include "passes/OutputPass.h"
#include "platform/FileSystem.h"
#include "platform/Utf16.h"

namespace kinshade {

// How a pruned file was put in place. A failed rename is no error: the writing ends normally
// with a warning, and nothing is lost.
struct PruneResult {
    std::string RenameWarning;  // "Unable to rename X to Y", empty on success
    std::string OutputPath;     // where the pruned text is (the input's name on success)
    std::string BackupPath;     // where the input now is (empty when the output went elsewhere)
    std::string
        SyncWarning;  // the folder could not be flushed: the files may not survive a power cut
    OutputCounts Counts;
};

// Writes the pruned text into a fresh temporary file.
using PrunedTextWriter = std::function<OutputCounts(TWriteGed& output)>;

// Checks, after the pruned text is whole and before any name changes, that the input may still
// be replaced; raises Error when not.
using CheckBeforeRenames = std::function<void()>;

// Checks, after the input took its backup name and before the pruned text takes the input's, that
// the file under that name (handed over) is still the one analysed; raises Error when not.
using CheckAfterMove = std::function<void(const std::string& movedTo)>;

// The temporary file an output to target will be written to (in place: target is the input),
// created and locked now and held until it goes: the first free name of TempNamesFor. Raises Error
// when another run holds one of those names.
std::unique_ptr<TemporaryFile> ReserveTemporary(FileSystem& files, const std::string& target,
                                                const std::string& input);

// The text is written in the given form (UTF-16 when the input was).
// Writes the pruned text into temp through write, flushes it to the disk, checks, then renames
// the input to the backup and temp to the input; interrupts wait while the names change, so that
// either no name changed or both did. On an error the input keeps its name and contents (temp is
// removed when its owner lets it go); no rename ever replaces a file, and a temp whose name no
// longer leads to this run's own file is never put in place.
PruneResult ReplaceInPlace(FileSystem& files, const TOutputNames& names, TemporaryFile& temp,
                           TextEncoding encoding, const PrunedTextWriter& write,
                           const CheckBeforeRenames& check, const CheckAfterMove& checkMoved);

// Refuses (with Error) an output that is the input, that exists when overwrite is not set, or that
// is anything but a regular file or a symbolic link (a device, a pipe, a folder).
void CheckOutputTarget(FileSystem& files, const std::string& input, const std::string& output,
                       bool overwrite);

// Writes the pruned text to output through temp (reserved beside it) and leaves the input and its
// folder untouched. The target is checked as CheckOutputTarget does.
PruneResult WriteBeside(FileSystem& files, const std::string& input, const std::string& output,
                        TemporaryFile& temp, bool overwrite, TextEncoding encoding,
                        const PrunedTextWriter& write, const CheckBeforeRenames& check);

}  // namespace kinshade
