/*
 * Carries the wizard from the chosen input through the analysis to the output, keeping what one
 * step hands to the next. AnalyseFile fills the person lists and remembers in analysed_ which file
 * it read. The writing functions then call PrepareFamilies, which derives the family lists from
 * the persons, and open the input through ReopenInput, which refuses a file that was not analysed.
 * The output pass reads those lists, so PrepareFamilies has to come before it.
 */
#include "wizard/WizardState.h"

#include <sys/stat.h>

#include <fmt/format.h>

#include "gedcom/ReadGed.h"
#include "gedcom/WriteGed.h"
#include "passes/AnalysisPass.h"
#include "passes/FamilyPass.h"
#include "passes/OutputPass.h"
#include "platform/Error.h"

namespace kinshade {

TWizardState::TWizardState(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

// This reaches EmptyPersons and so calls BeforePersonsReleased if it is set; whatever that
// callback uses must still exist when the state is destroyed.
TWizardState::~TWizardState() {
    ReleaseLists();
}

void TWizardState::OpenSettings(const std::string& programFile) {
    Settings.Open(programFile);
    PruneOptions = Settings.ReadOptions();
}

void TWizardState::SaveSettings() {
    Settings.SaveOptions(PruneOptions);
}

void TWizardState::InitLists() {
    EmptyPersons();
    LivingFamilies.Clear();
    PageIndex = 0;
    InputFileName.clear();
}

void TWizardState::ReleaseLists() {
    LivingPersons.Clear();
    LivingFamilies.Clear();
    LivingOnlyRecords.Clear();
    EmptyPersons();
}

void TWizardState::EmptyPersons() {
    // Whatever refers to the digests lets go of them before they are released.
    if (BeforePersonsReleased) {
        BeforePersonsReleased();
    }
    // Cautions are kept by position in AllPersons, so they lose their meaning once that list is
    // emptied.
    Cautions.Clear();
    LivingPersons.Clear();
    AllPersons.Clear();
    // Without offsets, PreviewRecord falls back to reading from the start of the input instead of
    // jumping to places from an earlier analysis.
    extras_ = RecordExtras();
    offsetsInFile_ = false;
}

void TWizardState::ChooseInputFile(const std::string& path) {
    InputFileName = path;
    outputNames_ = OutputNamesFor(path, fileSystem_);
}

const TOutputNames& TWizardState::OutputNames() {
    // A name set without choosing it (a test, a script) gets its names here, once.
    if (outputNames_.Input != InputFileName) {
        outputNames_ = OutputNamesFor(InputFileName, fileSystem_);
    }
    return outputNames_;
}

void TWizardState::LockInput() {
    struct stat info {};
    // Just a successful stat that shows something other than a regular file is refused here; when
    // stat fails, the code goes on to the lock.
    if (::stat(InputFileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        throw Error(InputFileName, S_ISDIR(info.st_mode)
                                       ? "is a folder, not a GEDCOM file"
                                       : "is not a regular file (a pipe or a device); only a "
                                         "file can be pruned");
    }
    inputLock_ = FileLock::TryLock(InputFileName);
    if (!inputLock_) {
        throw Error(Error::Kind::InputLocked,
                    fmt::format("{} is being pruned by another run", InputFileName));
    }
}

void TWizardState::AnalyseFile() {
    EmptyPersons();
    // The results of the last run are dropped before the file is opened. If reading throws
    // halfway, analysed_ stays empty and ReopenInput refuses to go on with half-filled lists.
    analysed_.reset();
    readWarnings_.clear();
    readWarningCount_ = 0;
    CharacterSet.clear();
    familyMembers_.Clear();
    familyMembersKept_ = false;
    TReadGed input(InputFileName);
    AnalysisPass analysis(PruneOptions, Progress);
    // Family members are needed just for removing the living. Keeping them here lets
    // PrepareFamilies do without a second reading of the file.
    if (!PruneOptions.KeepsLiving()) {
        analysis.KeepFamilyMembers(&familyMembers_);
    }
    if (KeepRecordExtras) {
        analysis.KeepRecordExtras(&extras_);
    }
    analysis.Run(input, AllPersons, LivingPersons, Cautions);
    CharacterSet = analysis.CharacterSet();
    analysed_ = AnalysedInput::Of(input);
    familyMembersKept_ = !PruneOptions.KeepsLiving();
    readWarnings_ = input.Warnings();
    readWarningCount_ = input.WarningCount();
    // Offsets can be used to jump into the file only if they count its own bytes, which does not
    // hold for text converted while reading.
    offsetsInFile_ = input.Encoding() == TextEncoding::Bytes;
    // The callback comes last, so it finds the lists, offsets and warnings of this run in place
    // and may ask for a preview.
    if (AfterAnalysis) {
        AfterAnalysis();
    }
}

std::unique_ptr<TReadGed> TWizardState::ReopenInput() {
    // The path is compared as well, because InputFileName can be changed after an analysis of
    // another file.
    if (!analysed_ || analysed_->Path != InputFileName) {
        throw Error(InputFileName, "the file has not been analysed; analyse it first");
    }
    if (!analysed_->Identity) {
        throw Error(InputFileName,
                    "is not a regular file (a pipe or a device); only a file can be pruned");
    }
    if (BeforeLaterPass) {
        BeforeLaterPass();
    }
    auto input = std::make_unique<TReadGed>(InputFileName);
    analysed_->CheckOpened(*input);
    return input;
}

void TWizardState::PrepareFamilies() {
    // No list left from an earlier run may drop lines.
    LivingFamilies.Clear();
    LivingOnlyRecords.Clear();
    FamilyPass::Wanted wanted{!PruneOptions.KeepsLiving(), PruneOptions.DropLivingOnly};
    // With neither list wanted, both stay empty and the input is not read at all.
    if (!wanted.livingFamilies && !wanted.livingOnlyRecords) {
        return;
    }
    // The kept members can answer for families but not for other records, so DropLivingOnly still
    // needs a reading. So does an analysis made while the living were to be kept, if that option
    // was changed afterwards.
    if (!wanted.livingOnlyRecords && familyMembersKept_) {
        // The analysis kept what the family pass would read.
        familyMembers_.LivingFamilies(LivingPersons, LivingFamilies);
        return;
    }
    std::unique_ptr<TReadGed> input = ReopenInput();
    FamilyPass(wanted, Progress).Run(*input, LivingPersons, LivingFamilies, LivingOnlyRecords);
    // The lists are filled by now, but a failed check throws and so stops the output that would
    // have used them.
    analysed_->CheckRead(*input);
}

PrunedTextWriter TWizardState::OutputPassOver(TReadGed& input) {
    // The returned function holds a reference to input and a pointer to this state, so it must be
    // called while both exist. The callers keep the reader in a local variable until the writing
    // is over. The check after the pass runs before the counts are returned, so a changed input
    // does not pass for a finished output.
    return [this, &input](TWriteGed& output) {
        OutputCounts counts =
            OutputPass(PruneOptions, LivingPersons, LivingFamilies, LivingOnlyRecords, Progress)
                .Run(input, output);
        analysed_->CheckRead(input);
        return counts;
    };
}

CheckBeforeRenames TWizardState::NameUnchanged() const {
    return [this] { analysed_->CheckName(); };
}

std::unique_ptr<TemporaryFile> TWizardState::ReserveOutput(const std::string& outputPath,
                                                           bool overwrite) {
    if (outputPath.empty()) {
        // An empty path means output in place, so the temporary file is reserved for the input's
        // own name.
        return ReserveTemporary(fileSystem_, OutputNames().Input, InputFileName);
    }
    // The target is checked before anything is reserved, so a refused path leaves no temporary
    // file.
    CheckOutputTarget(fileSystem_, InputFileName, outputPath, overwrite);
    return ReserveTemporary(fileSystem_, outputPath, InputFileName);
}

PruneResult TWizardState::WritePrunedFile() {
    std::unique_ptr<TemporaryFile> temp = ReserveOutput();
    return WritePrunedFile(*temp);
}

PruneResult TWizardState::WritePrunedFile(TemporaryFile& temp) {
    const TOutputNames& names = OutputNames();
    // The family pass may need a reader of its own, which is closed again before the input is
    // opened for the output.
    PrepareFamilies();
    std::unique_ptr<TReadGed> input = ReopenInput();
    return ReplaceInPlace(fileSystem_, names, temp, input->Encoding(), OutputPassOver(*input),
                          NameUnchanged(),
                          [this](const std::string& movedTo) { analysed_->CheckMovedTo(movedTo); });
}

PruneResult TWizardState::WritePrunedFileTo(const std::string& outputPath, bool overwrite) {
    std::unique_ptr<TemporaryFile> temp = ReserveOutput(outputPath, overwrite);
    return WritePrunedFileTo(outputPath, overwrite, *temp);
}

PruneResult TWizardState::WritePrunedFileTo(const std::string& outputPath, bool overwrite,
                                            TemporaryFile& temp) {
    PrepareFamilies();
    std::unique_ptr<TReadGed> input = ReopenInput();
    return WriteBeside(fileSystem_, InputFileName, outputPath, temp, overwrite, input->Encoding(),
                       OutputPassOver(*input), NameUnchanged());
}

std::optional<std::string> TWizardState::PreviewRecord(uint32_t position) {
    // The null pointer stands for the progress observer: a preview reports none.
    OutputPass pass(PruneOptions, LivingPersons, LivingFamilies, LivingOnlyRecords, nullptr);
    if (offsetsInFile_ && analysed_ && analysed_->Path == InputFileName &&
        position < extras_.Offsets.size()) {
        // A small buffer: the record is all that is read.
        constexpr size_t kRecordBuffer = size_t{1} << 16;
        TReadGed input(OpenInputFileAt(InputFileName, extras_.Offsets[position]), kRecordBuffer);
        std::optional<std::string> lines;
        // The jump counts only if the opened file is the one analysed and PreviewAt accepts the
        // record for this person's key. Otherwise the slower reading below decides, so an outdated
        // offset does not show another person's lines.
        if (input.Identity() == analysed_->Identity &&
            pass.PreviewAt(input, AllPersons.Key(position), lines)) {
            return lines;
        }
    }
    TReadGed input(InputFileName);
    return pass.Preview(input, position);
}

OutputCounts TWizardState::WritePrunedText(std::unique_ptr<OutputFile> output) {
    PrepareFamilies();
    std::unique_ptr<TReadGed> input = ReopenInput();
    TWriteGed writer(EncodeAs(input->Encoding(), std::move(output)), ContinuationMode::NextLevel);
    OutputCounts counts = OutputPassOver(*input)(writer);
    // The counts are returned after the close, so a close that throws does not report a finished
    // output.
    writer.Close();
    return counts;
}

}  // namespace kinshade
