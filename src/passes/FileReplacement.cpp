#include "passes/FileReplacement.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/Interrupts.h"
#include "platform/Paths.h"

namespace kinshade {

namespace {

std::string RenameWarning(const std::string& from, const std::string& to) {
    return fmt::format("Unable to rename {} to {}", FileNamePart(from), FileNamePart(to));
}

std::string FolderSyncWarning(const std::string& path) {
    return fmt::format(
        "The folder of {} could not be flushed to the disk: the files are in place but may not "
        "survive a power cut",
        FileNamePart(path));
}

// The output must be whole on the disk before it may take any name.
OutputCounts WriteTemporary(TemporaryFile& temp, TextEncoding encoding,
                            const PrunedTextWriter& write) {
    TWriteGed output(EncodeAs(encoding, temp.Output()), ContinuationMode::NextLevel);
    OutputCounts counts = write(output);
    output.Sync();
    output.Close();
    return counts;
}

// Only this run's own text is ever put in place.
void EnsureOwn(const TemporaryFile& temp) {
    if (!temp.StillOwn()) {
        throw Error(temp.Path(),
                    "was replaced or removed by another program while it was written; nothing "
                    "was put in place");
    }
}

// The last look before the first rename, with interrupts already held: the input unchanged, the
// text this run's own, and no interrupt waiting (which ends the run here, before any rename).
void LastLook(HoldInterrupts& hold, const TemporaryFile& temp, const CheckBeforeRenames& check) {
    check();
    EnsureOwn(temp);
    hold.EndIfInterrupted();
}

}  // namespace

std::unique_ptr<TemporaryFile> ReserveTemporary(FileSystem& files, const std::string& target,
                                                const std::string& input) {
    return files.CreateTemporary(TempNamesFor(target, input, files), input);
}

PruneResult ReplaceInPlace(FileSystem& files, const TOutputNames& names, TemporaryFile& temp,
                           TextEncoding encoding, const PrunedTextWriter& write,
                           const CheckBeforeRenames& check, const CheckAfterMove& checkMoved) {
    PruneResult result;
    result.Counts = WriteTemporary(temp, encoding, write);
    const std::string& input = names.Input;

    // From the last look to the second rename an interrupt waits: the run stops before the
    // first rename or finishes both.
    HoldInterrupts hold;
    LastLook(hold, temp, check);
    if (!files.RenameNoReplace(input, names.Backup)) {
        temp.Keep();
        result.RenameWarning = RenameWarning(input, names.Backup);
        result.OutputPath = temp.Path();
        return result;
    }
    try {
        checkMoved(names.Backup);
        EnsureOwn(temp);
    } catch (const Error&) {
        // The file was changed, or the text replaced, between the renames: the original goes
        // back under its name and nothing is published.
        if (!files.RenameNoReplace(names.Backup, input)) {
            temp.Keep();
            throw Error(input, fmt::format("changed while it was being replaced; the original is "
                                           "now {}",
                                           FileNamePart(names.Backup)));
        }
        throw;
    }
    result.BackupPath = names.Backup;
    if (!files.RenameNoReplace(temp.Path(), input)) {
        temp.Keep();
        result.RenameWarning = RenameWarning(temp.Path(), input);
        result.OutputPath = temp.Path();
    } else {
        result.OutputPath = input;
    }
    if (!files.SyncFolderOf(input)) {
        result.SyncWarning = FolderSyncWarning(input);
    }
    return result;
}

void CheckOutputTarget(FileSystem& files, const std::string& input, const std::string& output,
                       bool overwrite) {
    if (output == input || files.SameFile(output, input)) {
        throw Error(output, "the output file must not be the input file");
    }
    FileKind kind = files.KindOf(output);
    if (kind != FileKind::Missing && !overwrite) {
        throw Error(output, "the file exists already");
    }
    if (kind == FileKind::Other) {
        throw Error(output, "is neither a regular file nor a symbolic link, and is not replaced");
    }
}

PruneResult WriteBeside(FileSystem& files, const std::string& input, const std::string& output,
                        TemporaryFile& temp, bool overwrite, TextEncoding encoding,
                        const PrunedTextWriter& write, const CheckBeforeRenames& check) {
    CheckOutputTarget(files, input, output, overwrite);
    PruneResult result;
    result.Counts = WriteTemporary(temp, encoding, write);
    HoldInterrupts hold;
    LastLook(hold, temp, check);
    bool renamed = overwrite ? files.RenameReplace(temp.Path(), output)
                             : files.RenameNoReplace(temp.Path(), output);
    if (!files.SyncFolderOf(output)) {
        result.SyncWarning = FolderSyncWarning(output);
    }
    if (!renamed) {
        temp.Keep();
        result.RenameWarning = RenameWarning(temp.Path(), output);
        result.OutputPath = temp.Path();
        return result;
    }
    result.OutputPath = output;
    return result;
}

}  // namespace kinshade
