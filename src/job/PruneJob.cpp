#include "job/PruneJob.h"

#include <fmt/format.h>

#include "gedcom/ReadGed.h"
#include "gedcom/WriteGed.h"
#include "passes/FamilyPass.h"
#include "passes/OutputPass.h"
#include "platform/Error.h"
#include "platform/InputSource.h"

namespace kinshade {

namespace {

Error ChangedSinceAnalysed(const std::string& path) {
    return Error(path, "changed since it was analysed; analyse it again");
}

}  // namespace

// What the output pass leaves out beside the living themselves.
struct PruneJob::Families {
    // The families made only of living members (when the living are removed).
    FamilyList living;
    // Records other than individuals and families that only living people refer to (when those
    // are to be left out).
    FamilyList livingOnlyRecords;
};

PruneJob::PruneJob(std::shared_ptr<const Analysis> analysis, FileSystem& fileSystem)
    : analysis_(std::move(analysis)),
      fileSystem_(fileSystem),
      outputNames_(OutputNamesFor(analysis_->InputFileName(), fileSystem)) {}

TLivingList& PruneJob::LivingPersonsToMove() {
    if (!moved_) {
        const TLivingList& judged = analysis_->LivingPersons();
        auto own = std::make_unique<TLivingList>();
        own->Reserve(judged.Count());
        judged.ForEach(
            [&own](std::string_view key, TPersData* person) { own->Append(key, person); });
        moved_ = std::move(own);
    }
    return *moved_;
}

std::unique_ptr<TReadGed> PruneJob::ReopenInput() const {
    const AnalysedInput& read = analysis_->Read();
    if (!read.Identity) {
        throw Error(read.Path,
                    "is not a regular file (a pipe or a device); only a file can be pruned");
    }
    auto input = std::make_unique<TReadGed>(read.Path);
    read.CheckOpened(*input);
    return input;
}

void PruneJob::FindFamilies(Families& families) {
    const TPruneOptions& options = analysis_->PruneOptions();
    FamilyPass::Wanted wanted{!options.KeepsLiving(), options.DropLivingOnly};
    if (!wanted.livingFamilies && !wanted.livingOnlyRecords) {
        return;
    }
    if (const FamilyMemberIndex* members = analysis_->FamilyMembers();
        members != nullptr && !wanted.livingOnlyRecords) {
        // The analysis kept what the family pass would read.
        members->LivingFamilies(LivingPersons(), families.living);
        return;
    }
    std::unique_ptr<TReadGed> input = ReopenInput();
    FamilyPass(wanted, progress_)
        .Run(*input, LivingPersons(), families.living, families.livingOnlyRecords);
    analysis_->Read().CheckRead(*input);
}

PrunedTextWriter PruneJob::OutputPassOver(TReadGed& input, const Families& families) {
    return [this, &input, &families](TWriteGed& output) {
        OutputPass pass(analysis_->PruneOptions(), LivingPersons(), families.living,
                        families.livingOnlyRecords, progress_);
        pass.CountMentions();
        OutputCounts counts = pass.Run(input, output);
        analysis_->Read().CheckRead(input);
        return counts;
    };
}

std::vector<Mention> PruneJob::FindMentions() {
    std::vector<Mention> mentions;
    const MentionFinder finder(LivingPersons());
    if (finder.Empty()) {
        return mentions;
    }
    Families families;
    FindFamilies(families);
    std::unique_ptr<TReadGed> input = ReopenInput();
    MentionPass(analysis_->PruneOptions(), LivingPersons(), families.living,
                families.livingOnlyRecords, finder, progress_)
        .Run(*input, mentions);
    analysis_->Read().CheckRead(*input);
    return mentions;
}

PruneResult PruneJob::WritePrunedFile() {
    std::unique_ptr<TemporaryFile> temp = ReserveOutput(fileSystem_, analysis_->InputFileName());
    return WritePrunedFile(*temp);
}

PruneResult PruneJob::WritePrunedFile(TemporaryFile& temp) {
    Families families;
    FindFamilies(families);
    std::unique_ptr<TReadGed> input = ReopenInput();
    const AnalysedInput& read = analysis_->Read();
    return ReplaceInPlace(
        fileSystem_, outputNames_, temp, input->Encoding(), OutputPassOver(*input, families),
        [&read] { read.CheckName(); },
        [&read](const std::string& movedTo) { read.CheckMovedTo(movedTo); });
}

PruneResult PruneJob::WritePrunedFileTo(const std::string& outputPath, bool overwrite) {
    std::unique_ptr<TemporaryFile> temp =
        ReserveOutput(fileSystem_, analysis_->InputFileName(), outputPath, overwrite);
    return WritePrunedFileTo(outputPath, overwrite, *temp);
}

PruneResult PruneJob::WritePrunedFileTo(const std::string& outputPath, bool overwrite,
                                        TemporaryFile& temp) {
    Families families;
    FindFamilies(families);
    std::unique_ptr<TReadGed> input = ReopenInput();
    const AnalysedInput& read = analysis_->Read();
    return WriteBeside(fileSystem_, read.Path, outputPath, temp, overwrite, input->Encoding(),
                       OutputPassOver(*input, families), [&read] { read.CheckName(); });
}

OutputCounts PruneJob::WritePrunedText(std::unique_ptr<OutputFile> output) {
    Families families;
    FindFamilies(families);
    std::unique_ptr<TReadGed> input = ReopenInput();
    TWriteGed writer(EncodeAs(input->Encoding(), std::move(output)), ContinuationMode::NextLevel);
    OutputCounts counts = OutputPassOver(*input, families)(writer);
    writer.Close();
    return counts;
}

std::optional<std::string> PruneJob::PreviewRecord(uint32_t position) const {
    const Analysis& a = *analysis_;
    const FamilyList none;
    OutputPass pass(a.PruneOptions(), LivingPersons(), none, none, nullptr);
    const std::string& path = a.InputFileName();
    if (!a.HasRecordOffsets()) {
        TReadGed input(path);
        if (input.Identity() != a.Read().Identity) {
            throw ChangedSinceAnalysed(path);
        }
        return pass.Preview(input, position);
    }
    if (position >= a.AllPersons().Slots()) {
        return std::nullopt;
    }
    // A small buffer: the record is all that is read.
    constexpr size_t kRecordBuffer = size_t{1} << 16;
    const uint64_t offset = a.RecordOffset(position);
    TReadGed input(OpenInputFileAt(path, offset), kRecordBuffer);
    std::optional<std::string> lines;
    if (input.Identity() != a.Read().Identity ||
        !pass.PreviewAt(input, a.AllPersons().Key(position), lines) ||
        !SameBlocks(path, offset, offset + std::max<uint64_t>(input.BytesRead(), 1) - 1,
                    a.BlockFingerprints())) {
        throw ChangedSinceAnalysed(path);
    }
    return lines;
}

std::unique_ptr<FileLock> LockInput(FileSystem& fileSystem, const std::string& input) {
    if (std::optional<FileStatus> status = fileSystem.StatusOf(input); status && !status->regular) {
        throw Error(input, status->folder ? "is a folder, not a GEDCOM file"
                                          : "is not a regular file (a pipe or a device); only a "
                                            "file can be pruned");
    }
    std::unique_ptr<FileLock> lock = fileSystem.TryLock(input);
    if (!lock) {
        throw Error(Error::Kind::InputLocked,
                    fmt::format("{} is being pruned by another run", input));
    }
    return lock;
}

std::unique_ptr<TemporaryFile> ReserveOutput(FileSystem& fileSystem, const std::string& input,
                                             const std::string& outputPath, bool overwrite) {
    if (outputPath.empty()) {
        return ReserveTemporary(fileSystem, input, input);
    }
    CheckOutputTarget(fileSystem, input, outputPath, overwrite);
    return ReserveTemporary(fileSystem, outputPath, input);
}

}  // namespace kinshade
