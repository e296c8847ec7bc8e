// What the review page needs of the core: a preview of one person's output and a pass that stops
// when asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Error.h"
#include "support/Pruning.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using test::CrLf;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// A birth in 1950 with no death makes I1 count as living in these tests, while I2, born in 1850,
// does not. I2's ASSO line points at I1, so removing I1 must also change what is written for I2.
const std::vector<std::string> kTree = {
    "0 HEAD",       "0 @I1@ INDI", "1 NAME John /Smith/", "1 BIRT",           "2 DATE 1950",
    "2 PLAC Leeds", "1 FAMS @F1@", "0 @I2@ INDI",         "1 NAME Ann /Old/", "1 BIRT",
    "2 DATE 1850",  "1 ASSO @I1@", "0 @F1@ FAM",          "1 HUSB @I1@",      "0 TRLR"};

// Positions passed to PreviewRecord follow the order of the INDI records: 0 is I1, 1 is I2.
TEST(Preview, TheLinesThatWillBeWrittenForOnePerson) {
    TempDir dir;
    test::Pruning state;
    state.ChooseInputFile(dir.File("tree.ged"));
    WriteFile(state.InputFileName, CrLf(kTree));
    state.PruneOptions.NameAs = NameStyle::Initials;
    state.AnalyseFile();
    // Initials turn "John /Smith/" into "J /S/". BIRT goes together with its DATE and PLAC, the
    // family link stays, and a note is added at the end. A line with no value is written with a
    // space after its tag, hence "INDI " here and "BIRT " below.
    EXPECT_EQ(state.PreviewRecord(0), CrLf({"0 @I1@ INDI ", "1 NAME J /S/", "1 FAMS @F1@",
                                            "1 NOTE Living Person - details withheld"}));
    EXPECT_EQ(state.PreviewRecord(1),
              CrLf({"0 @I2@ INDI ", "1 NAME Ann /Old/", "1 BIRT ", "2 DATE 1850", "1 ASSO @I1@"}));

    // The new treatment is followed by a second analysis before the previews are asked for.
    state.PruneOptions.KeepLive = LivingTreatment::Remove;
    state.AnalyseFile();
    EXPECT_EQ(state.PreviewRecord(0), std::nullopt) << "removed";
    EXPECT_EQ(state.PreviewRecord(1),
              CrLf({"0 @I2@ INDI ", "1 NAME Ann /Old/", "1 BIRT ", "2 DATE 1850"}))
        << "the pointer to the living goes";
    // A move shows at once.
    state.LivingPersons().RemoveFirst("I1");
    // I1 leaves the living list with no AnalyseFile in between, so the preview has to consult the
    // list as it stands now. The result holds a value again, and the birth place is back in it.
    EXPECT_NE(state.PreviewRecord(0)->find("2 PLAC Leeds"), std::string::npos);
}

// Read from the place the analysis kept, a record previews as when the file is read up to it,
// whatever its lines end with and whatever comes before it.
TEST(Preview, FromTheRecordsPlaceAsFromTheStart) {
    // Three INDI records, ended by LF, CR and CRLF in turn, follow a byte-order mark, a joined
    // text line and an indented header. Two of them share the identifier I2, so a lookup by
    // identifier could not tell them apart.
    const std::string tree =
        "\xef\xbb\xbf" + CrLf({"0 HEAD", "1 NOTE a", "joined"}) +
        "  0 @I1@ INDI\n1 NAME John /Smith/ Jr.\n1 BIRT\n2 DATE 1950\n1 FAMS @F1@\n"
        "0 @I2@ INDI\r1 NAME Ann /Old/\r1 BIRT\r2 DATE 1850\r1 ASSO @I1@\r"
        "0 @F1@ FAM\r\n1 HUSB @I1@\r\n0 @I2@ INDI\r\n1 NAME Twin /Old/\r\n0 TRLR\r\n";
    TempDir dir;
    test::Pruning placed;
    test::Pruning whole;
    for (test::Pruning* state : {&placed, &whole}) {
        state->ChooseInputFile(dir.File("tree.ged"));
        // The same path serves both states, but just one keeps the extras, so the comparisons
        // below set the two ways of finding a record against each other.
        state->KeepRecordExtras = state == &placed;
    }
    WriteFile(placed.InputFileName, tree);
    for (LivingTreatment treatment : {LivingTreatment::Keep, LivingTreatment::Remove}) {
        for (test::Pruning* state : {&placed, &whole}) {
            state->PruneOptions.KeepLive = treatment;
            state->AnalyseFile();
        }
        ASSERT_EQ(placed.AllPersons().Slots(), 3u);
        for (uint32_t position = 0; position < 3; ++position) {
            EXPECT_EQ(placed.PreviewRecord(position), whole.PreviewRecord(position)) << position;
        }
    }
    // Position 2 is the second I2 record; finding Ann here would mean the identifier had been used
    // instead of the position.
    EXPECT_EQ(placed.PreviewRecord(2), CrLf({"0 @I2@ INDI ", "1 NAME Twin /Old/"}));
    EXPECT_EQ(placed.ReadableName(0), "John Smith Jr.");
    EXPECT_EQ(whole.ReadableName(0), "") << "kept only when asked for";

    // Changed since the analysis, even to the same size and time: what is read is not shown as
    // what will be written.
    const std::string changedMessage =
        placed.InputFileName + ": changed since it was analysed; analyse it again";
    const auto modified = std::filesystem::last_write_time(placed.InputFileName);
    std::string sameSize = tree;
    // "Ann" and "Eve" are three bytes each, so the size and the offsets of the later records stay
    // as they were.
    sameSize.replace(sameSize.find("Ann"), 3, "Eve");
    WriteFile(placed.InputFileName, sameSize);
    // With the old time put back, neither size nor time gives the change away; the refusal has to
    // come from what the file contains.
    std::filesystem::last_write_time(placed.InputFileName, modified);
    ASSERT_EQ(std::filesystem::file_size(placed.InputFileName), tree.size());
    // Position 0 is refused too, although the edit touched Ann's record at position 1 and left
    // John's bytes alone.
    for (uint32_t position : {0u, 1u}) {
        try {
            placed.PreviewRecord(position);
            ADD_FAILURE() << "shown after a change: " << position;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), changedMessage);
        }
    }
    // This file still has a person at position 1, now I8, so a preview that trusted the position
    // alone would show somebody else.
    WriteFile(placed.InputFileName, CrLf({"0 HEAD", "0 @I9@ INDI", "0 @I8@ INDI", "0 TRLR"}));
    EXPECT_THROW(placed.PreviewRecord(1), Error);
}

// Asks the pass to stop at its first report.
class StopAtOnce : public ProgressObserver {
public:
    void Begin(const std::string& what, uint64_t) override { steps.push_back(what); }
    void Advance(uint64_t) override {}
    void End() override {}
    // The answer is read afresh at each call, so a test can switch one observer between stopping a
    // pass and letting it run.
    bool CancelRequested() override { return cancel; }

    bool cancel = false;
    std::vector<std::string> steps;
};

// Cancels the analysis first, then the writing, on a file of 60001 lines.
TEST(Cancel, APassStopsAndLeavesNothingBehind) {
    TempDir dir;
    std::string file = dir.File("big.ged");
    std::vector<std::string> lines = {"0 HEAD"};
    for (int i = 0; i < 20000; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        lines.push_back("1 BIRT");
        lines.push_back("2 DATE 1990");
    }
    WriteFile(file, CrLf(lines));
    StopAtOnce observer;
    test::Pruning state;
    state.Progress = &observer;
    state.ChooseInputFile(file);

    observer.cancel = true;
    try {
        state.AnalyseFile();
        ADD_FAILURE() << "not cancelled";
    } catch (const Error& e) {
        EXPECT_EQ(e.Which(), Error::Kind::Cancelled);
    }
    // The same state runs again after the stopped pass. Exactly 20000 persons shows that nothing
    // read before the stop is counted a second time.
    observer.cancel = false;
    state.AnalyseFile();
    ASSERT_EQ(state.AllPersons().Count(), 20000u);

    for (LivingTreatment treatment : {LivingTreatment::Keep, LivingTreatment::Remove}) {
        state.PruneOptions.KeepLive = treatment;
        observer.cancel = true;
        EXPECT_THROW(state.WritePrunedFile(), Error);
        // A stopped write must leave the input byte for byte as it was, with neither a .tmp nor a
        // .gbk file beside it.
        EXPECT_EQ(ReadFile(file), CrLf(lines));
        EXPECT_FALSE(std::filesystem::exists(dir.File("big.tmp")));
        EXPECT_FALSE(std::filesystem::exists(dir.File("big.gbk")));
    }
}

}  // namespace
}  // namespace kinshade
