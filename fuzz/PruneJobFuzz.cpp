// The whole job on any bytes: the analysis pass, a few moves between the lists as the review page
// makes them, then the output pass in place with KeepLive on (initials) and with KeepLive off,
// which runs the family pass first. Whatever the input, each step ends normally or with Error;
// an output pass that succeeds leaves the input whole as the backup and an output that reads back,
// one that fails leaves the input untouched and no temporary file.
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "gedcom/ReadGed.h"
#include "platform/Error.h"
#include "wizard/WizardState.h"

namespace {

namespace fs = std::filesystem;

uint32_t Hash(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Reads a whole file; false when the reader rejects it.
bool ReadsBack(const std::string& path, kinshade::TWizardState& state, bool keepLive) {
    try {
        kinshade::TReadGed reader(path);
        while (reader.NextLine()) {
            if (reader.Level() != 0 || keepLive) {
                continue;
            }
            // Removed records leave no header behind.
            if (reader.Tag() == "INDI") {
                FUZZ_CHECK(!state.LivingPersons.Contains(reader.XRef()),
                           "a living individual's record survived: " + std::string(reader.XRef()));
            } else if (reader.Tag() == "FAM") {
                FUZZ_CHECK(!state.LivingFamilies.Contains(reader.XRef()),
                           "a living family's record survived: " + std::string(reader.XRef()));
            }
        }
    } catch (const kinshade::Error&) {
        return false;
    }
    return true;
}

// Moves entries between the lists as the review page's buttons do, chosen by the input's hash.
void MoveSome(kinshade::TWizardState& state, uint32_t hash) {
    size_t slots = state.AllPersons.Slots();
    if (slots == 0) {
        return;
    }
    size_t pick = hash % slots;
    const std::string& key = state.AllPersons.Key(pick);
    if (state.LivingPersons.Contains(key)) {
        state.LivingPersons.RemoveFirst(key);  // "->"
    } else {
        state.LivingPersons.Append(key, state.AllPersons.Object(pick));  // "<-"
    }
}

void RunOutputPass(kinshade::TWizardState& state, std::string_view input, const fs::path& folder,
                   bool keepLive) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string path = (folder / "family.ged").string();
    std::string backup = (folder / "family.gbk").string();
    std::string temporary = (folder / "family.tmp").string();
    kinshade::fuzz::WriteScratchFile((folder.filename() / "family.ged").string(), input);
    state.InputFileName = path;
    state.PruneOptions.KeepLive =
        keepLive ? kinshade::LivingTreatment::Keep : kinshade::LivingTreatment::Remove;
    std::string mode = keepLive ? "keep" : "remove";
    try {
        kinshade::PruneResult result = state.WritePrunedFile();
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
    FUZZ_CHECK(ReadsBack(path, state, keepLive), mode + ": the output does not read back");

    if (keepLive) {
        // Writing elsewhere gives the same bytes as writing in place.
        std::string elsewhere = (folder / "copy.ged").string();
        state.InputFileName = backup;
        state.WritePrunedFileTo(elsewhere, true);
        FUZZ_CHECK(kinshade::fuzz::ReadWholeFile(elsewhere) == kinshade::fuzz::ReadWholeFile(path),
                   "output to another file differs from the in-place output");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    uint32_t hash = Hash(input);
    const fs::path& scratch = kinshade::fuzz::ScratchFolder();
    std::string original = kinshade::fuzz::WriteScratchFile("original.ged", input);

    kinshade::TWizardState state;
    state.PruneOptions.NameAs = kinshade::NameStyle::Initials;
    state.PruneOptions.NoDateLive = (hash & 1) != 0;
    state.PruneOptions.UseNoteFlag = (hash & 2) != 0;
    state.PruneOptions.UseInWebField = (hash & 4) != 0;
    state.InputFileName = original;
    try {
        state.AnalyseFile();
    } catch (const kinshade::Error&) {
        return 0;  // a rejected input: the output pass is never reached
    }
    FUZZ_CHECK(state.LivingPersons.Count() <= state.AllPersons.Count(), "more living than persons");
    MoveSome(state, hash >> 3);

    RunOutputPass(state, input, scratch / "keep", true);
    RunOutputPass(state, input, scratch / "remove", false);
    return 0;
}
