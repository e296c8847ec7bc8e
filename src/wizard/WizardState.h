#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/ReadWarning.h"
#include "passes/AnalysedInput.h"
#include "passes/AnalysisPass.h"
#include "passes/FamilyMembers.h"
#include "passes/FileReplacement.h"
#include "passes/OutputNames.h"
#include "passes/PersonLists.h"
#include "passes/Progress.h"
#include "passes/PruneOptions.h"
#include "passes/Signs.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"
#include "wizard/Settings.h"

namespace kinshade {

// The whole non-visual state of the wizard, free of any user interface: the wizard window and
// kinshade-cli both work through it. The passes themselves are objects of their own; the state
// hands them what they read and keeps what they make.
class TWizardState {
public:
    explicit TWizardState(FileSystem& fileSystem = RealFileSystem());
    ~TWizardState();
    TWizardState(const TWizardState&) = delete;
    TWizardState& operator=(const TWizardState&) = delete;

    // --- state -------------------------------------------------------------------------------
    int32_t PageIndex = 0;  // 0 the options page, 1 the review page
    TSettings Settings;
    PersonList AllPersons;
    TLivingList LivingPersons;
    FamilyList LivingFamilies;
    // Records other than individuals and families that only living people refer to (found before
    // the output when they are to be left out).
    FamilyList LivingOnlyRecords;
    // The signs that people the rules publish may be alive, by position in AllPersons.
    CautionList Cautions;
    std::string InputFileName;
    TPruneOptions PruneOptions;
    // The character set the analysed file's header names (see AnalysisPass::CharacterSet).
    std::string CharacterSet;

    // --- settings ----------------------------------------------------------------------------
    // Opens the settings file of the program file and reads the options from it.
    void OpenSettings(const std::string& programFile);
    void InitLists();
    // Writes the options; a settings file that cannot be written raises Error.
    void SaveSettings();
    void ReleaseLists();

    // --- the file ----------------------------------------------------------------------------
    // Chooses the input and works out, once, where its output and backup go.
    void ChooseInputFile(const std::string& path);
    // The temporary and backup names of the chosen input.
    const TOutputNames& OutputNames();

    // Takes the lock that keeps other runs off the input until UnlockInput (or the state goes).
    // Raises Error when the input is no regular file (only a file can be pruned) or when another
    // run holds the lock: "FILE is being pruned by another run".
    void LockInput();
    void UnlockInput() { inputLock_.reset(); }

    // --- passes ------------------------------------------------------------------------------
    // The analysis pass over InputFileName: fills AllPersons and LivingPersons afresh, and keeps
    // what it read, so that the passes after it write out nothing it did not see.
    void AnalyseFile();
    // Creates and locks, now, the temporary file that an output in place (outputPath empty) or to
    // outputPath will be written to, so that another run that would write the same names stops
    // at once. The file goes (when still empty or partial) with the object returned. Raises Error
    // when outputPath is refused (see CheckOutputTarget) or another run holds the names.
    std::unique_ptr<TemporaryFile> ReserveOutput(const std::string& outputPath = {},
                                                 bool overwrite = false);
    // The output pass over InputFileName, replacing it in place (temporary file, backup,
    // renames). When the living are removed, the family pass runs first. Without a reserved
    // temporary file it reserves one itself.
    PruneResult WritePrunedFile();
    PruneResult WritePrunedFile(TemporaryFile& temp);
    // The output pass writing the pruned text to outputPath instead (through a temporary file
    // beside it); the input and its folder stay untouched. An existing outputPath is refused
    // unless overwrite is set.
    PruneResult WritePrunedFileTo(const std::string& outputPath, bool overwrite);
    PruneResult WritePrunedFileTo(const std::string& outputPath, bool overwrite,
                                  TemporaryFile& temp);
    // The output pass writing the pruned text straight to output (standard output): no
    // temporary file, no rename. A file changed since the analysis still raises Error at the end.
    OutputCounts WritePrunedText(std::unique_ptr<OutputFile> output);

    // The lines the output will hold for the individual at this position of AllPersons, as the
    // lists now stand, or nothing when it is removed. (Families that go with the living are found
    // only when writing: their pointer lines show here as they stand.) Reads the record alone
    // where the analysis kept its place and the file is unchanged; otherwise (a UTF-16 file, whose
    // places are in the text read from it) reads the input up to the record.
    std::optional<std::string> PreviewRecord(uint32_t position);

    // Called by the passes after the analysis just before they read the input (tests change the
    // file here).
    std::function<void()> BeforeLaterPass;
    // Called at the end of AnalyseFile, on the thread the analysis ran on, while its progress is
    // still shown: the review page prepares its rows here. What it throws, AnalyseFile throws.
    std::function<void()> AfterAnalysis;

    // Set by the review page: the analysis then keeps, for every individual, where its record
    // begins and its name as a reader writes it (RecordExtras); PreviewRecord reads the record
    // from there.
    bool KeepRecordExtras = false;
    // The readable name of the individual at this position of AllPersons (empty when the analysis
    // kept none).
    std::string_view ReadableName(size_t position) const {
        return position < extras_.Names.size() ? extras_.Names[position] : std::string_view();
    }

    // --- observers ---------------------------------------------------------------------------
    ProgressObserver* Progress = nullptr;
    // Called just before AllPersons is emptied, so that views drop their references first.
    std::function<void()> BeforePersonsReleased;
    // The reader's warnings of the last analysis pass (the first ones and the total count).
    const std::vector<ReadWarning>& ReadWarnings() const { return readWarnings_; }
    size_t ReadWarningCount() const { return readWarningCount_; }

    FileSystem& Files() { return fileSystem_; }

private:
    void EmptyPersons();
    // The pass before the output: LivingFamilies (when the living are removed) and
    // LivingOnlyRecords (when those are left out) afresh from LivingPersons as it now stands.
    void PrepareFamilies();
    // Opens the input for a pass after the analysis, checking it is the file analysed.
    std::unique_ptr<TReadGed> ReopenInput();
    // Runs the output pass over the input into the writer it is handed, then checks that the
    // bytes read are those analysed.
    PrunedTextWriter OutputPassOver(TReadGed& input);
    CheckBeforeRenames NameUnchanged() const;

    FileSystem& fileSystem_;
    TOutputNames outputNames_;
    std::optional<AnalysedInput> analysed_;
    // The families' members, kept by an analysis for removing the living.
    FamilyMemberIndex familyMembers_;
    bool familyMembersKept_ = false;
    std::unique_ptr<FileLock> inputLock_;
    std::vector<ReadWarning> readWarnings_;
    size_t readWarningCount_ = 0;
    RecordExtras extras_;
    bool offsetsInFile_ = false;  // extras_.Offsets count the file's own bytes
};

}  // namespace kinshade
