#include "wizard/WizardState.h"

#include "gedcom/ReadGed.h"
#include "passes/AnalysisPass.h"
#include "passes/FamilyPass.h"
#include "passes/OutputPass.h"

namespace kinshade {

TWizardState::TWizardState(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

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
    EmptyPersons();
}

void TWizardState::EmptyPersons() {
    // Whatever refers to the digests lets go of them before they are released.
    if (BeforePersonsReleased) {
        BeforePersonsReleased();
    }
    LivingPersons.Clear();
    AllPersons.Clear();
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

void TWizardState::AnalyseFile() {
    EmptyPersons();
    readWarnings_.clear();
    readWarningCount_ = 0;
    TReadGed input(InputFileName);
    AnalysisPass(PruneOptions, Progress).Run(input, AllPersons, LivingPersons);
    readWarnings_ = input.Warnings();
    readWarningCount_ = input.WarningCount();
}

void TWizardState::FindLivingFamilies() {
    LivingFamilies.Clear();
    TReadGed input(InputFileName);
    FamilyPass(Progress).Run(input, LivingPersons, LivingFamilies);
}

WritePrunedText TWizardState::OutputPassOver(TReadGed& input) {
    return [this, &input](TWriteGed& output) {
        return OutputPass(PruneOptions, LivingPersons, LivingFamilies, Progress).Run(input, output);
    };
}

TPruneResult TWizardState::WritePrunedFile() {
    const TOutputNames& names = OutputNames();
    if (PruneOptions.KeepsLiving()) {
        // No list left over from an earlier pass, maybe over another file, may drop lines.
        LivingFamilies.Clear();
    } else {
        FindLivingFamilies();
    }
    TReadGed input(names.Input);
    return ReplaceInPlace(fileSystem_, names, OutputPassOver(input));
}

TPruneResult TWizardState::WritePrunedFileTo(const std::string& outputPath, bool overwrite) {
    CheckOutputTarget(fileSystem_, InputFileName, outputPath, overwrite);
    if (PruneOptions.KeepsLiving()) {
        LivingFamilies.Clear();
    } else {
        FindLivingFamilies();
    }
    TReadGed input(InputFileName);
    return WriteBeside(fileSystem_, InputFileName, outputPath, overwrite, OutputPassOver(input));
}

}  // namespace kinshade
