// A file read in parts at the same time must give exactly the analysis of reading it whole: the
// same digests with the same line numbers, living, cautions, warnings and fingerprint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GedcomGenerator.h"
#include "gedcom/ReadGed.h"
#include "gedcom/RecordParts.h"
#include "job/Analysis.h"
#include "job/PruneJob.h"
#include "passes/AnalysisInParts.h"
#include "passes/AnalysisPass.h"
#include "platform/Error.h"
#include "support/AnalysisDump.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

// Records in an order that makes the parts depend on each other: a family names spouses read in
// an earlier part (the marriage date goes to them) and a child read in a later one.
const std::string kAcrossParts = test::CrLf({
    "0 HEAD",
    "1 CHAR ANSEL",
    "0 @I1@ INDI",
    "1 NAME John /Smith/",
    "1 BIRT",
    "2 DATE 1950",
    "0 @I2@ INDI",
    "1 NAME Mary /Jones/",
    "1 RESN confidential",
    "1 FAMS @F1@",
    "0 @I5@ INDI",
    "1 NAME Old /Smith/",
    "1 BIRT",
    "2 DATE 1850",
    "1 DEAT Y",
    "0 @F1@ FAM",
    "1 HUSB @I1@",
    "1 WIFE @I2@",
    "1 CHIL @I3@",
    "1 MARR",
    "2 DATE 12 MAY 1975",
    "0 @I4@ INDI",
    "1 NAME Ann /Smith/",
    "1 NOTE !ALIVE",
    "1 CENS",
    "2 DATE 2001",
    "0 @F2@ FAM",
    "1 HUSB @I5@",
    "1 WIFE @I4@",
    "1 MARR",
    "2 DATE 1999",
    "0 @I3@ INDI",
    "1 NAME Tom /Smith/",
    "1 FAMC @F1@",
    "0 TRLR",
});

struct Case {
    const char* name;
    std::string bytes;
    bool joined;  // whether the parts are joined (false: the file is read whole instead)
};

std::vector<Case> Cases() {
    std::string crOnly = kAcrossParts;
    std::erase(crOnly, '\n');
    std::string lfCr;
    for (char c : crOnly) {
        lfCr += c == '\r' ? std::string("\n\r") : std::string(1, c);
    }
    std::string joinedText = kAcrossParts;
    // A value split by a bare line end in the last part: joined to its line, with a warning.
    joinedText.replace(joinedText.find("1 NAME Tom /Smith/\r\n"), 20,
                       "1 NAME Tom\r\n/Smith/\r\n\r\n");
    std::string repeated = kAcrossParts;
    // The last record has the identifier of the first one's: a lookup in its part alone would
    // find it, a lookup in the whole file finds the first.
    repeated.replace(repeated.find("@I3@ INDI"), 4, "@I1@");
    return {
        {"crlf", kAcrossParts, true},
        {"cr", crOnly, true},
        {"lf_cr", lfCr, true},
        {"joined_text_line", joinedText, true},
        {"identifier_in_two_parts", repeated, false},
    };
}

TEST(AnalysisInParts, GivesTheWholeReadsAnalysis) {
    for (const Case& c : Cases()) {
        for (int parts : {2, 3, 5}) {
            for (bool cautious : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", " << parts << " parts, cautious " << cautious);
                TPruneOptions options;
                options.Cautious = cautious;
                options.StartDate = "1940";
                test::WholeAndParts both = test::AnalyseWholeAndInParts(c.bytes, options, parts, 1);
                ASSERT_GT(both.partCount, 1u);
                ASSERT_EQ(!both.parts.empty(), c.joined);
                if (c.joined) {
                    EXPECT_EQ(both.parts, both.whole);
                }
            }
        }
    }
}

TEST(AnalysisInParts, CutsOnlyBeforeRecordHeaders) {
    std::shared_ptr<const PartedInput> input = PartedMemory("test.ged", kAcrossParts);
    std::vector<uint64_t> bounds = RecordBoundaries(*input, 4, 1);
    ASSERT_EQ(bounds.front(), 0u);
    ASSERT_EQ(bounds.back(), kAcrossParts.size());
    for (size_t i = 1; i + 1 < bounds.size(); ++i) {
        EXPECT_EQ(kAcrossParts.substr(bounds[i] - 2, 4), "\r\n0 ");
        EXPECT_GT(bounds[i], bounds[i - 1]);
    }
    // Parts are never smaller than asked: a small file is one part.
    EXPECT_EQ(RecordBoundaries(*input, 4, kAcrossParts.size()),
              (std::vector<uint64_t>{0, kAcrossParts.size()}));
    // No record header to cut at: one part.
    std::shared_ptr<const PartedInput> flat = PartedMemory("flat.ged", std::string(1000, 'x'));
    EXPECT_EQ(RecordBoundaries(*flat, 2, 1), (std::vector<uint64_t>{0, 1000}));
}

TEST(AnalysisInParts, GeneratedFileInManyParts) {
    std::string bytes;
    {
        test::TempDir dir;
        bench::GenerateGedcomFile({3000, 7}, dir.File("gen.ged"));
        bytes = test::ReadFile(dir.File("gen.ged"));
    }
    for (int parts : {2, 7}) {
        SCOPED_TRACE(parts);
        test::WholeAndParts both = test::AnalyseWholeAndInParts(bytes, TPruneOptions(), parts, 1);
        ASSERT_EQ(both.partCount, static_cast<size_t>(parts));
        EXPECT_EQ(both.parts, both.whole);
    }
}

TEST(AnalysisInParts, SharedFilesInParts) {
    KINSHADE_REQUIRE_SHARED_DATA();
    size_t joined = 0;
    for (const auto& path : test::SharedGedcomFiles()) {
        const std::string bytes = test::ReadFile(path.string());
        for (bool noDateLive : {false, true}) {
            SCOPED_TRACE(path.filename().string() + (noDateLive ? ", undated living" : ""));
            TPruneOptions options;
            options.NoDateLive = noDateLive;
            test::WholeAndParts both = test::AnalyseWholeAndInParts(bytes, options, 3, 1);
            if (!both.parts.empty()) {
                ++joined;
                EXPECT_EQ(both.parts, both.whole);
            }
        }
    }
    EXPECT_GT(joined, 40u);  // most files are read in parts
}

// A cancel asked while the parts are read stops all of them, and the analysis with the Cancelled
// error; the observer hears of one pass, begun and ended once.
TEST(AnalysisInParts, CancelStopsEveryPart) {
    class CancelSoon : public ProgressObserver {
    public:
        void Begin(const std::string&, uint64_t) override { ++begun; }
        void Advance(uint64_t) override { ++advanced; }
        void End() override { ++ended; }
        bool CancelRequested() override { return advanced >= 2; }
        int begun = 0, ended = 0, advanced = 0;
    } progress;
    std::string bytes;
    {
        test::TempDir dir;
        bench::GenerateGedcomFile({20000, 5}, dir.File("gen.ged"));
        bytes = test::ReadFile(dir.File("gen.ged"));
    }
    std::shared_ptr<const PartedInput> whole = PartedMemory("gen.ged", bytes);
    const std::vector<uint64_t> bounds = RecordBoundaries(*whole, 3, 1);
    ASSERT_EQ(bounds.size(), 4u);
    PersonList all;
    TLivingList living;
    CautionList cautions;
    try {
        AnalyseInParts(whole, bounds, TPruneOptions(), &progress, all, living, cautions, nullptr,
                       nullptr);
        FAIL() << "the analysis went on after the cancel";
    } catch (const Error& e) {
        EXPECT_EQ(e.Which(), Error::Kind::Cancelled);
    }
    EXPECT_EQ(progress.begun, 1);
    EXPECT_EQ(progress.ended, 1);
}

// A file large enough to be read in parts by the analysis itself: what it gives, and the prune
// that checks its fingerprint against a whole read.
TEST(AnalysisInParts, LargeFileThroughTheAnalysis) {
    test::TempDir dir;
    const std::string path = dir.File("large.ged");
    bench::GenerateGedcomFile({40000, 3}, path);
    TPruneOptions options;
    std::shared_ptr<const Analysis> analysis = Analyse(path, options, nullptr, {true});

    TReadGed reader(path);
    AnalysisPass pass(options, nullptr);
    PersonList all;
    TLivingList living;
    CautionList cautions;
    pass.Run(reader, all, living, cautions);
    ASSERT_EQ(analysis->AllPersons().Slots(), all.Slots());
    for (size_t i = 0; i < all.Slots(); i += 997) {
        EXPECT_EQ(analysis->AllPersons().Object(i)->Name, all.Object(i)->Name);
        EXPECT_EQ(analysis->AllPersons().Object(i)->BirthLine, all.Object(i)->BirthLine);
    }
    EXPECT_EQ(analysis->LivingPersons().Count(), living.Count());
    EXPECT_EQ(analysis->Cautions().Count(), cautions.Count());
    EXPECT_EQ(analysis->Read().Fingerprint, reader.Fingerprint());
    EXPECT_EQ(analysis->BlockFingerprints(), reader.BlockFingerprints());

    // The prune reads the file again whole and finds it unchanged.
    PruneJob job(analysis);
    EXPECT_NO_THROW(job.WritePrunedFileTo(dir.File("out.ged"), false));
}

// A failure in a later part is reported as a whole read reports it: the same message and line.
TEST(AnalysisInParts, FailureInALaterPartAsTheWholeRead) {
    test::TempDir dir;
    const std::string path = dir.File("broken.ged");
    bench::GenerateGedcomFile({40000, 4}, path);
    std::string bytes = test::ReadFile(path);
    bytes.insert(bytes.size() - std::string("0 TRLR\r\n").size(), "1x no level\r\n");
    test::WriteFile(path, bytes);
    std::string wholeMessage;
    try {
        TReadGed reader(path);
        PersonList all;
        TLivingList living;
        CautionList cautions;
        AnalysisPass(TPruneOptions(), nullptr).Run(reader, all, living, cautions);
    } catch (const Error& e) {
        wholeMessage = e.what();
    }
    ASSERT_NE(wholeMessage.find("no space after the level"), std::string::npos) << wholeMessage;
    try {
        Analyse(path, TPruneOptions(), nullptr);
        FAIL() << "the broken file was analysed";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), wholeMessage);
    }
}

}  // namespace
}  // namespace kinshade
