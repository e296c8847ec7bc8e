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

// The output must be whole on the disk, and the check passed, before it may take any name.
TOutputCounts WriteTemporary(FileSystem& files, const std::string& tempPath,
                             const std::string& input, TextEncoding encoding,
                             const PrunedTextWriter& write, const CheckBeforeRenames& check) {
    RemoveOnInterrupt cleanup(tempPath);
    std::unique_ptr<TWriteGed> output;
    try {
        output = std::make_unique<TWriteGed>(EncodeAs(encoding, files.CreateFresh(tempPath, input)),
                                             ContinuationMode::NextLevel);
        TOutputCounts counts = write(*output);
        output->Sync();
        output->Close();
        check();
        return counts;
    } catch (...) {
        output.reset();
        files.Remove(tempPath);
        throw;
    }
}

}  // namespace

TPruneResult ReplaceInPlace(FileSystem& files, const TOutputNames& names, TextEncoding encoding,
                            const PrunedTextWriter& write, const CheckBeforeRenames& check) {
    TPruneResult result;
    result.Counts = WriteTemporary(files, names.Temp, names.Input, encoding, write, check);
    const std::string& input = names.Input;
    if (!files.RenameNoReplace(input, names.Backup)) {
        result.RenameWarning = RenameWarning(input, names.Backup);
        result.OutputPath = names.Temp;
        return result;
    }
    result.BackupPath = names.Backup;
    if (!files.RenameNoReplace(names.Temp, input)) {
        result.RenameWarning = RenameWarning(names.Temp, input);
        result.OutputPath = names.Temp;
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

TPruneResult WriteBeside(FileSystem& files, const std::string& input, const std::string& output,
                         bool overwrite, TextEncoding encoding, const PrunedTextWriter& write,
                         const CheckBeforeRenames& check) {
    CheckOutputTarget(files, input, output, overwrite);
    std::string temp = TempNameFor(output, input, files);
    TPruneResult result;
    result.Counts = WriteTemporary(files, temp, input, encoding, write, check);
    bool renamed =
        overwrite ? files.RenameReplace(temp, output) : files.RenameNoReplace(temp, output);
    if (!files.SyncFolderOf(output)) {
        result.SyncWarning = FolderSyncWarning(output);
    }
    if (!renamed) {
        result.RenameWarning = RenameWarning(temp, output);
        result.OutputPath = temp;
        return result;
    }
    result.OutputPath = output;
    return result;
}

}  // namespace kinshade
