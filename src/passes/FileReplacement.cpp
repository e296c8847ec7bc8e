#include "passes/FileReplacement.h"

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/Paths.h"

namespace kinshade {

namespace {

std::string RenameWarning(const std::string& from, const std::string& to) {
    return fmt::format("Unable to rename {} to {}", FileNamePart(from), FileNamePart(to));
}

// The output must be whole on the disk before it may take any name.
TOutputCounts WriteTemporary(FileSystem& files, const std::string& tempPath,
                             const WritePrunedText& write) {
    auto output =
        std::make_unique<TWriteGed>(files.CreateFresh(tempPath), ContinuationMode::NextLevel);
    try {
        TOutputCounts counts = write(*output);
        output->Sync();
        output->Close();
        return counts;
    } catch (...) {
        output.reset();
        files.Remove(tempPath);
        throw;
    }
}

}  // namespace

TPruneResult ReplaceInPlace(FileSystem& files, const TOutputNames& names,
                            const WritePrunedText& write) {
    TPruneResult result;
    result.Counts = WriteTemporary(files, names.Temp, write);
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
        files.SyncFolderOf(input);
        return result;
    }
    result.OutputPath = input;
    files.SyncFolderOf(input);
    return result;
}

void CheckOutputTarget(FileSystem& files, const std::string& input, const std::string& output,
                       bool overwrite) {
    if (output == input || files.SameFile(output, input)) {
        throw Error(output, "the output file must not be the input file");
    }
    if (!overwrite && files.Exists(output)) {
        throw Error(output, "the file exists already");
    }
}

TPruneResult WriteBeside(FileSystem& files, const std::string& input, const std::string& output,
                         bool overwrite, const WritePrunedText& write) {
    CheckOutputTarget(files, input, output, overwrite);
    std::string temp = TempNameFor(output, input, files);
    TPruneResult result;
    result.Counts = WriteTemporary(files, temp, write);
    bool renamed =
        overwrite ? files.RenameReplace(temp, output) : files.RenameNoReplace(temp, output);
    files.SyncFolderOf(output);
    if (!renamed) {
        result.RenameWarning = RenameWarning(temp, output);
        result.OutputPath = temp;
        return result;
    }
    result.OutputPath = output;
    return result;
}

}  // namespace kinshade
