#pragma once

#include <memory>
#include <optional>
#include <string>

#include "job/Analysis.h"
#include "job/PruneJob.h"
#include "job/Settings.h"

namespace kinshade::test {

// A file chosen, analysed and written as a front end does it, in the steps' own words: the
// options and the file are set, AnalyseFile makes the analysis and its job, and the job's
// operations follow.
struct Pruning {
    explicit Pruning(FileSystem& files = RealFileSystem()) : Files(files) {}

    TPruneOptions PruneOptions;
    std::string InputFileName;
    // Analyse as for a review (record places, readable names, block fingerprints).
    bool KeepRecordExtras = false;
    ProgressObserver* Progress = nullptr;
    FileSystem& Files;
    std::unique_ptr<PruneJob> Job;
    TSettings Settings;

    void ChooseInputFile(const std::string& path) { InputFileName = path; }
    void AnalyseFile() {
        Job.reset();
        Job = std::make_unique<PruneJob>(
            Analyse(InputFileName, PruneOptions, Progress, AnalyseFor{KeepRecordExtras}), Files);
    }
    void OpenSettings(const std::string& programFile) {
        Settings.Open(programFile);
        PruneOptions = Settings.ReadOptions();
    }
    void SaveSettings() { Settings.SaveOptions(PruneOptions); }

    const Analysis& Analysed() const { return Job->Analysed(); }
    const PersonList& AllPersons() const { return Job->Analysed().AllPersons(); }
    TLivingList& LivingPersons() { return Job->LivingPersonsToMove(); }
    const CautionList& Cautions() const { return Job->Analysed().Cautions(); }
    const TOutputNames& OutputNames() const { return Job->OutputNames(); }
    std::string_view ReadableName(size_t position) const {
        return Job->Analysed().ReadableName(position);
    }
    // The families made only of living members, as a removing output leaves them out.
    std::unique_ptr<FamilyList> LivingFamilies() const {
        auto families = std::make_unique<FamilyList>();
        if (const FamilyMemberIndex* members = Job->Analysed().FamilyMembers()) {
            members->LivingFamilies(Job->LivingPersons(), *families);
        }
        return families;
    }

    PruneResult WritePrunedFile() {
        Job->SetProgress(Progress);
        return Job->WritePrunedFile();
    }
    PruneResult WritePrunedFile(TemporaryFile& temp) {
        Job->SetProgress(Progress);
        return Job->WritePrunedFile(temp);
    }
    PruneResult WritePrunedFileTo(const std::string& output, bool overwrite) {
        Job->SetProgress(Progress);
        return Job->WritePrunedFileTo(output, overwrite);
    }
    OutputCounts WritePrunedText(std::unique_ptr<OutputFile> output) {
        Job->SetProgress(Progress);
        return Job->WritePrunedText(std::move(output));
    }
    std::optional<std::string> PreviewRecord(uint32_t position) const {
        return Job->PreviewRecord(position);
    }
};

}  // namespace kinshade::test
