// The whole job on any bytes: the analysis pass, a few moves between the lists as the review page
// makes them, then the output pass in place with KeepLive on (initials) and with KeepLive off,
// which runs the family pass first. Whatever the input, each step ends normally or with Error;
// an output pass that succeeds leaves the input whole as the backup and an output that reads back,
// one that fails leaves the input untouched and no temporary file.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "gedcom/ReadGed.h"
#include "job/PruneJob.h"
#include "platform/Error.h"

namespace {

namespace fs = std::filesystem;

uint32_t Hash(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Reads a whole file; false when the reader rejects it.
bool ReadsBack(const std::string& path, const kinshade::PruneJob& job, bool keepLive) {
    kinshade::FamilyList livingFamilies;
    if (const kinshade::FamilyMemberIndex* members = job.Analysed().FamilyMembers()) {
        members->LivingFamilies(job.LivingPersons(), livingFamilies);
    }
    try {
        kinshade::TReadGed reader(path);
        while (reader.NextLine()) {
            if (reader.Level() != 0 || keepLive) {
                continue;
            }
            // Removed records leave no header behind.
            if (reader.Tag() == "INDI") {
                FUZZ_CHECK(!job.LivingPersons().Contains(reader.XRef()),
                           "a living individual's record survived: " + std::string(reader.XRef()));
            } else if (reader.Tag() == "FAM") {
                FUZZ_CHECK(!livingFamilies.Contains(reader.XRef()),
                           "a living family's record survived: " + std::string(reader.XRef()));
            }
        }
    } catch (const kinshade::Error&) {
        return false;
    }
    return true;
}

// Moves entries between the lists as the review page's buttons do, chosen by the input's hash.
void MoveSome(kinshade::PruneJob& job, uint32_t hash) {
    const kinshade::PersonList& persons = job.Analysed().AllPersons();
    size_t slots = persons.Slots();
    if (slots == 0) {
        return;
    }
    size_t pick = hash % slots;
    std::string_view key = persons.Key(pick);
    if (job.LivingPersons().Contains(key)) {
        job.LivingPersonsToMove().RemoveFirst(key);  // "->"
    } else {
        job.LivingPersonsToMove().Append(key, persons.Object(pick));  // "<-"
    }
}

// The analysis of the file at path, or null when the reader rejects it.
std::shared_ptr<const kinshade::Analysis> AnalyseOrNull(const std::string& path,
                                                        const kinshade::TPruneOptions& options) {
    try {
        return kinshade::Analyse(path, options, nullptr);
    } catch (const kinshade::Error&) {
        return nullptr;  // a rejected input: the output pass is never reached
    }
}

void RunOutputPass(kinshade::TPruneOptions options, uint32_t hash, std::string_view input,
                   const fs::path& folder, bool keepLive) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string path = (folder / "family.ged").string();
    std::string backup = (folder / "family.gbk").string();
    std::string temporary = (folder / "family.tmp").string();
    kinshade::fuzz::WriteScratchFile((folder.filename() / "family.ged").string(), input);
    options.KeepLive =
        keepLive ? kinshade::LivingTreatment::Keep : kinshade::LivingTreatment::Remove;
    std::shared_ptr<const kinshade::Analysis> analysis = AnalyseOrNull(path, options);
    if (!analysis) {
        return;
    }
    FUZZ_CHECK(analysis->LivingPersons().Count() <= analysis->AllPersons().Count(),
               "more living than persons");
    kinshade::PruneJob job(analysis);
    MoveSome(job, hash);
    std::string mode = keepLive ? "keep" : "remove";
    try {
        kinshade::PruneResult result = job.WritePrunedFile();
        FUZZ_CHECK(result.RenameWarning.empty(), mode + ": " + result.RenameWarning);
    } catch (const kinshade::Error&) {
        FUZZ_CHECK(kinshade::fuzz::ReadWholeFile(path) == input,
                   mode + ": input changed by a failed pass");
        FUZZ_CHECK(!fs::exists(temporary), mode + ": a failed pass left its temporary file");
        FUZZ_CHECK(!fs::exists(backup), mode + ": a failed pass made a backup");
        return;
    }
    FUZZ_CHECK(kinshade::fuzz::ReadWholeFile(backup) == input,
               mode + ": backup differs from the input");
    FUZZ_CHECK(!fs::exists(temporary), mode + ": temporary file left behind");
    FUZZ_CHECK(ReadsBack(path, job, keepLive), mode + ": the output does not read back");

    if (keepLive) {
        // Writing elsewhere gives the same bytes as writing in place.
        std::string elsewhere = (folder / "copy.ged").string();
        kinshade::PruneJob again(AnalyseOrNull(backup, options));
        MoveSome(again, hash);
        again.WritePrunedFileTo(elsewhere, true);
        FUZZ_CHECK(kinshade::fuzz::ReadWholeFile(elsewhere) == kinshade::fuzz::ReadWholeFile(path),
                   "output to another file differs from the in-place output");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    uint32_t hash = Hash(input);
    const fs::path& scratch = kinshade::fuzz::ScratchFolder();

    kinshade::TPruneOptions options;
    options.NameAs = kinshade::NameStyle::Initials;
    options.NoDateLive = (hash & 1) != 0;
    options.UseNoteFlag = (hash & 2) != 0;
    options.UseInWebField = (hash & 4) != 0;
    RunOutputPass(options, hash >> 3, input, scratch / "keep", true);
    RunOutputPass(options, hash >> 3, input, scratch / "remove", false);
    return 0;
}
