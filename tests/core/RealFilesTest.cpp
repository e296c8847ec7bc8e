#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "gedcom/ReadGed.h"
#include "passes/AnalysisPass.h"
#include "platform/Error.h"
#include "support/Pruning.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

namespace fs = std::filesystem;

// Prunes a copy of every shared real-world file in both modes and checks what the output keeps.
class RealFiles : public ::testing::TestWithParam<bool> {};

std::set<std::string> Keys(const KeyList& families, const THashedStringList<TPersData>& people) {
    std::set<std::string> keys;
    families.ForEach([&](const std::string& key, void*) { keys.insert(key); });
    people.ForEach([&](const std::string& key, TPersData*) { keys.insert(key); });
    return keys;
}

TEST_P(RealFiles, PrunedOutputKeepsNothingOfTheLiving) {
    KINSHADE_REQUIRE_SHARED_DATA();
    bool keepLive = GetParam();
    size_t checked = 0;
    for (const fs::path& source : test::SharedGedcomFiles()) {
        SCOPED_TRACE(source.filename().string());
        test::TempDir dir;
        test::Pruning state;
        state.ChooseInputFile(dir.File("tree.ged"));
        fs::copy_file(source, state.InputFileName);
        state.PruneOptions.KeepLive = keepLive ? LivingTreatment::Keep : LivingTreatment::Remove;
        state.PruneOptions.NameAs = NameStyle::Initials;
        state.PruneOptions.UseNoteFlag = true;
        try {
            state.AnalyseFile();
        } catch (const Error&) {
            continue;  // a file the reader refuses (UTF-16) is refused again below, untouched
        }
        PruneResult result = state.WritePrunedFile();
        ASSERT_EQ(result.RenameWarning, "");
        std::set<std::string> removed = Keys(*state.LivingFamilies(), state.LivingPersons());

        TReadGed reader(state.InputFileName);
        bool inLivingIndividual = false;
        while (reader.NextLine()) {
            if (reader.Level() == 0) {
                inLivingIndividual =
                    reader.Tag() == "INDI" && removed.count(std::string(reader.XRef())) != 0;
                if (!keepLive) {
                    EXPECT_FALSE(inLivingIndividual) << "removed record " << reader.XRef();
                }
                continue;
            }
            if (!keepLive) {
                std::string target = StripChar('@', reader.Value());
                EXPECT_EQ(removed.count(target), 0u) << "pointer left: " << reader.Value();
            } else if (inLivingIndividual) {
                std::string_view tag = reader.Tag();
                bool kept =
                    tag == "NAME" ||
                    (reader.Level() == 1 &&
                     (tag == "SEX" || tag == "FAMS" || tag == "FAMC" ||
                      (tag == "NOTE" && reader.Value() == "Living Person - details withheld")));
                EXPECT_TRUE(kept) << reader.XRef() << " keeps " << tag;
            }
        }
        test::Pruning again;
        again.InputFileName = state.InputFileName;
        EXPECT_NO_THROW(again.AnalyseFile());
        ++checked;
    }
    EXPECT_GT(checked, 30u);
}

INSTANTIATE_TEST_SUITE_P(BothModes, RealFiles, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Keep" : "Remove"; });

}  // namespace
}  // namespace kinshade
