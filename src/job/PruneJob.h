#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "job/Analysis.h"
#include "passes/FileReplacement.h"
#include "passes/MentionPass.h"
#include "passes/OutputNames.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"

namespace kinshade {

// An analysis and the user's moves, and what can be made of them: the pruned file in place of the
// input, the pruned text under another name or on a stream, one person's output as a preview.
// Every later read of the input checks that it reads exactly what was analysed.
class PruneJob {
public:
    explicit PruneJob(std::shared_ptr<const Analysis> analysis,
                      FileSystem& fileSystem = RealFileSystem());
    PruneJob(const PruneJob&) = delete;
    PruneJob& operator=(const PruneJob&) = delete;

    const Analysis& Analysed() const { return *analysis_; }
    // The living as the analysis judged them and the user's moves left them.
    const TLivingList& LivingPersons() const {
        return moved_ ? *moved_ : analysis_->LivingPersons();
    }
    // The same list, for moves: made the job's own on the first call (until then the job shares
    // the analysis's list, so that a job without moves costs nothing).
    TLivingList& LivingPersonsToMove();
    // The temporary and backup names of the input.
    const TOutputNames& OutputNames() const { return outputNames_; }

    // Told how far each later pass has got (and asked whether to cancel).
    void SetProgress(ProgressObserver* progress) { progress_ = progress; }

    // The output replacing the input (temporary file, backup, renames), written through temp,
    // which ReserveOutput made for an output in place. When the living are removed, the families
    // made only of living members are found first. Without temp, one is reserved now.
    PruneResult WritePrunedFile(TemporaryFile& temp);
    PruneResult WritePrunedFile();
    // The pruned text under outputPath (through temp, reserved for it), the input and its folder
    // untouched; an existing outputPath is refused unless overwrite is set.
    PruneResult WritePrunedFileTo(const std::string& outputPath, bool overwrite,
                                  TemporaryFile& temp);
    PruneResult WritePrunedFileTo(const std::string& outputPath, bool overwrite);
    // The pruned text straight to output (standard output): no temporary file, no rename. A file
    // changed since the analysis still raises Error at the end.
    OutputCounts WritePrunedText(std::unique_ptr<OutputFile> output);

    // The lines the output will hold for the individual at this position of AllPersons, as the
    // lists now stand, or nothing when it is removed. (Families that go with the living are
    // found only when writing: their pointer lines show here as they stand.) Where the analysis
    // kept the record's place, reads the record alone and checks the blocks it read against the
    // analysis's fingerprints ("FILE changed since it was analysed; analyse it again" when they
    // differ); otherwise (a UTF-16 file, a command's analysis) reads the input up to the record.
    std::optional<std::string> PreviewRecord(uint32_t position) const;

    // Where the texts the output will publish name withheld people, as the lists now stand, in
    // file order (see MentionPass). Reads the input once more (and once before that when the
    // records only the living refer to are left out); reads nothing when no withheld person has a
    // name of two words. Raises Error as writing does for an input changed since the analysis.
    std::vector<Mention> FindMentions();

private:
    struct Families;
    void FindFamilies(Families& families);
    std::unique_ptr<TReadGed> ReopenInput() const;
    PrunedTextWriter OutputPassOver(TReadGed& input, const Families& families);

    std::shared_ptr<const Analysis> analysis_;
    FileSystem& fileSystem_;
    std::unique_ptr<TLivingList> moved_;
    TOutputNames outputNames_;
    ProgressObserver* progress_ = nullptr;
};

// Takes the lock that keeps other runs off the input for as long as the lock is held. Raises
// Error when the input is no regular file (only a file can be pruned) or when another run holds
// the lock: "FILE is being pruned by another run".
std::unique_ptr<FileLock> LockInput(FileSystem& fileSystem, const std::string& input);

// Creates and locks, now, the temporary file that an output of input in place (outputPath empty)
// or to outputPath will be written to, so that another run that would write the same names stops
// at once. The file goes (when still empty or partial) with the object returned. Raises Error
// when outputPath is refused (see CheckOutputTarget) or another run holds the names.
std::unique_ptr<TemporaryFile> ReserveOutput(FileSystem& fileSystem, const std::string& input,
                                             const std::string& outputPath = {},
                                             bool overwrite = false);

}  // namespace kinshade
