/*
 * Runs the command line with argument lists and checks the exit code, both output streams and the
 * files left behind. Most tests write a small tree into a temporary folder of their own, run
 * analyse or prune on it and compare the results to the byte. Exit code 0 means done, 1 a run that
 * failed on its data or files, and 2 a wrong command line, which includes a move of an unknown
 * individual. Pruning in place replaces the input and keeps the original as a .gbk file, so within
 * a test the order of the runs matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

#include <nlohmann/json.hpp>
#include "support/CliRun.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using Outcome = test::CliOutcome;
using test::RunCli;

// In the range the later year leads the key. The leading zero of 0800 comes out as a space, which
// must survive printing because it takes part in the ordering. The blank after 1901 is not trimmed
// here and gives a different key from plain 1901.
TEST(Cli, DateKeyPrintsOneKeyPerLineKeepingLeadingSpaces) {
    Outcome result = RunCli({"date-key", "BET 1900 AND 1910", "0800", "1901 "});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "1910001900=\n 8000000=\n00000000?\n");
    EXPECT_EQ(result.err, "");
}

// Keys are printed as they are made: the one for 1901 is already out when the second date fails.
TEST(Cli, DateKeyWithAnUnconvertibleDayFails) {
    Outcome result = RunCli({"date-key", "1901", "99999999999 JAN 1901"});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out, "19010000=\n");
    EXPECT_NE(result.err.find("99999999999 JAN 1901"), std::string::npos) << result.err;
}

// No command, an unknown command and a command without its argument are usage errors with code 2,
// apart from code 1 for a run that fails.
TEST(Cli, HelpVersionAndUsageErrors) {
    EXPECT_EQ(RunCli({"--help"}).code, 0);
    Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string(KINSHADE_VERSION) + "\n");
    EXPECT_EQ(RunCli({}).code, 2);
    EXPECT_EQ(RunCli({"no-such-command"}).code, 2);
    EXPECT_EQ(RunCli({"date-key"}).code, 2);
}

using test::CrLf;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// With the default options I1 is the one living person, born 1950. I2 has a dated death, and I3
// has nothing but a note that counts only with --alive-note. Several tests rely on these counts:
// one living, two published.
const std::vector<std::string> kTree = {"0 HEAD",
                                        "0 @I1@ INDI",
                                        "1 NAME John /Smith/",
                                        "1 BIRT",
                                        "2 DATE 12 MAR 1950",
                                        "0 @I2@ INDI",
                                        "1 NAME Mary /Jones/",
                                        "1 BIRT",
                                        "2 DATE 1890",
                                        "1 DEAT",
                                        "2 DATE 1960",
                                        "0 @I3@ INDI",
                                        "1 NOTE !ALIVE",
                                        "0 @F1@ FAM",
                                        "1 HUSB @I1@",
                                        "1 WIFE @I2@",
                                        "0 TRLR"};

// The listing has three fields parted by tabs: L or a dash, the identifier and the label. The
// label is empty for I3, who has neither name nor dates.
TEST(Cli, AnalyseListsEveryIndividualInFileOrder) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf(kTree));
    Outcome plain = RunCli({"analyse", file.c_str()});
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.out,
              "L\tI1\tSmith, John  (12 MAR 1950-)\n-\tI2\tJones, Mary  (1890-1960)\n-\tI3\t\n");
    EXPECT_EQ(plain.err, "");

    // Raising the birth year to 1960 takes I1, born 1950, off the living, while I3 comes on. The
    // options about names and removal are accepted but leave the listing unchanged, labels
    // included.
    Outcome options = RunCli({"analyse", "--birth-year", "1960", "--alive-note", "--undated-living",
                              "--names", "initials", "--remove", file.c_str()});
    EXPECT_EQ(options.code, 0);
    EXPECT_EQ(options.out,
              "-\tI1\tSmith, John  (12 MAR 1950-)\n-\tI2\tJones, Mary  (1890-1960)\nL\tI3\t\n");
}

TEST(Cli, AnalyseReportsJoinedLinesAndErrors) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    std::string text = "0 HEAD\r\n";
    for (int i = 0; i < 22; ++i) {
        text += "1 NOTE a\nbroken text\r\n";
    }
    WriteFile(file, text);
    Outcome warned = RunCli({"analyse", file.c_str()});
    EXPECT_EQ(warned.code, 0);
    // A search with rfind from position 0 returns 0 only when the text starts with the pattern.
    EXPECT_EQ(warned.err.rfind("kinshade-cli: " + file + ":3: warning: ", 0), 0u) << warned.err;
    EXPECT_NE(warned.err.find("\nkinshade-cli: " + file + ": 2 more warnings\n"), std::string::npos)
        << warned.err;

    // A line that does not begin with a level is joined to the one before, so the run still
    // succeeds.
    WriteFile(file, "0 HEAD\r\n1 NOTE x\r\nx1 bad\r\n");
    EXPECT_EQ(RunCli({"analyse", file.c_str()}).code, 0);
    Outcome missing = RunCli({"analyse", dir.File("absent.ged").c_str()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("absent.ged"), std::string::npos);
    EXPECT_EQ(RunCli({"analyse", "--names", "odd", file.c_str()}).code, 2);
}

// The two moves swap the roles: I1 is published although born in 1950, and I2 is removed although
// dead.
TEST(Cli, PruneInPlaceWithMoves) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf(kTree));
    Outcome moved =
        RunCli({"prune", "--remove", "--not-living", "I1", "--living", "I2", file.c_str()});
    EXPECT_EQ(moved.code, 0) << moved.err;
    EXPECT_EQ(moved.out, "");
    EXPECT_EQ(ReadFile(dir.File("tree.gbk")), CrLf(kTree));
    std::string output = ReadFile(file);
    EXPECT_NE(output.find("0 @I1@ INDI"), std::string::npos);
    // The bare identifier is searched for, so the WIFE line of the family must be gone as well as
    // the record.
    EXPECT_EQ(output.find("I2"), std::string::npos) << output;

    // The backup of this run stops the next one before it does anything.
    const std::string pruned = ReadFile(file);
    // A second run would otherwise overwrite the only copy of the original with a file already
    // pruned. The refusal must leave the pruned file, the backup and the folder as they were.
    Outcome again = RunCli({"prune", file.c_str()});
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.err, "kinshade-cli: " + dir.File("tree.gbk") +
                             " exists already: it is the original kept by an earlier run; move "
                             "it away first\n");
    EXPECT_EQ(ReadFile(file), pruned);
    EXPECT_EQ(ReadFile(dir.File("tree.gbk")), CrLf(kTree));
    EXPECT_FALSE(std::filesystem::exists(dir.File("tree.tmp")));
}

// The identifier is checked before anything is written, and the message repeats it as typed, with
// its at signs.
TEST(Cli, PruneRefusesUnknownMovesAndWritesNothing) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf(kTree));
    for (const char* move : {"--not-living", "--living"}) {
        Outcome unknown = RunCli({"prune", move, "@I9@", file.c_str()});
        EXPECT_EQ(unknown.code, 2) << move;
        EXPECT_EQ(unknown.err, "kinshade-cli: No individual @I9@ in " + file + "\n") << move;
    }
    EXPECT_EQ(ReadFile(file), CrLf(kTree));
    size_t files = 0;
    // Counting the entries catches a backup or temporary file left by the refused run; the one
    // expected is the input.
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        ++files;
    }
    EXPECT_EQ(files, 1u);
}

TEST(Cli, MovesTakeEitherFormOfAnIdentifierAndAcceptOneAlreadyInTheirList) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf(kTree));
    // Prunes into the same output file each time, hence --force, and leaves the input alone so
    // that the calls can be compared. The file name goes last, after the moves. The arguments are
    // bare pointers into strings that outlive the run.
    auto pruned = [&](std::vector<const char*> moves) {
        const std::string out = dir.File("out.ged");
        std::vector<const char*> args{"prune", "--quiet", "--force", "--output", out.c_str()};
        args.insert(args.end(), moves.begin(), moves.end());
        args.push_back(file.c_str());
        Outcome run = RunCli(args);
        EXPECT_EQ(run.code, 0) << run.err;
        return ReadFile(out);
    };
    // I1 is living and I2 is not: asking for what is so already moves nobody, either way.
    EXPECT_EQ(pruned({"--living", "@I1@", "--not-living", "I2"}), pruned({}));
    // After the swap I1 is published with the birth date and I2 is masked, so the year 1890 is
    // gone.
    const std::string moved = pruned({"--not-living", "@I1@", "--living", "I2"});
    EXPECT_NE(moved.find("2 DATE 12 MAR 1950"), std::string::npos) << moved;
    EXPECT_EQ(moved.find("2 DATE 1890"), std::string::npos) << moved;
}

// I1 is the person masked, I2 and I3 are the two published. The sentence changes with the mode:
// masked or removed, and input untouched or original kept.
TEST(Cli, PruneSaysWhatItDidInOneLineUnlessQuiet) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    std::string out = dir.File("shared.ged");
    WriteFile(file, CrLf(kTree));
    Outcome told = RunCli({"prune", "--output", out.c_str(), file.c_str()});
    EXPECT_EQ(told.code, 0);
    EXPECT_EQ(told.err, "kinshade-cli: " + file +
                            ": 1 living person masked, 2 published; written to " + out + ", " +
                            file + " untouched\n");
    Outcome quiet = RunCli({"prune", "-q", "--remove", "--output", "-", file.c_str()});
    EXPECT_EQ(quiet.err, "");
    // This run has to come after the ones above, since it replaces tree.ged.
    Outcome inPlace = RunCli({"prune", "--remove", "--drop-living-only", file.c_str()});
    EXPECT_EQ(inPlace.err, "kinshade-cli: " + file +
                               ": 1 living person removed, 2 published, 0 records only the living "
                               "referred to left out; written to " +
                               file + ", original kept as " + dir.File("tree.gbk") + "\n");
    // The backup holds the original tree, so its summary still counts one living person. Analysing
    // the file pruned in place would no longer find I1.
    Outcome summary = RunCli({"analyse", "--summary", dir.File("tree.gbk").c_str()});
    EXPECT_EQ(summary.out, "living 1\npublished 2\nmay be living 0\nwarnings 0\n");
}

// A folder, a path whose folder does not exist and a file already there are each refused with a
// message of their own. These end with code 1; an unknown option is a usage error and ends with
// code 2.
TEST(Cli, OutputNamesThatCannotBeWrittenAreSaidBeforeAnyWork) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf(kTree));
    WriteFile(dir.File("taken.ged"), "mine");
    const std::string missing = dir.File("nowhere/shared.ged");
    const std::pair<std::string, std::string> cases[] = {
        {dir.Path().string(),
         dir.Path().string() + ": is a folder: --output names the file to write"},
        {missing, missing + ": the folder " + dir.File("nowhere") + " does not exist"},
        {dir.File("taken.ged"),
         dir.File("taken.ged") + ": the file exists already (--force replaces it)"},
    };
    for (const auto& [output, message] : cases) {
        Outcome refused = RunCli({"prune", "--output", output.c_str(), file.c_str()});
        EXPECT_EQ(refused.code, 1) << output;
        EXPECT_EQ(refused.err, "kinshade-cli: " + message + "\n");
    }
    EXPECT_EQ(ReadFile(dir.File("taken.ged")), "mine");
    Outcome usage = RunCli({"prune", "--bogus", file.c_str()});
    EXPECT_EQ(usage.code, 2);
    EXPECT_EQ(usage.err.rfind("kinshade-cli: ", 0), 0u) << usage.err;
}

// With a separate output the input stays byte for byte the same. An output left by an earlier run
// is not replaced unless --force says so, which the last two runs show.
TEST(Cli, PruneToSeparateOutput) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    std::string out = dir.File("shared.ged");
    WriteFile(file, CrLf(kTree));
    EXPECT_EQ(RunCli({"prune", "--names", "living", "--output", out.c_str(), file.c_str()}).code,
              0);
    EXPECT_EQ(ReadFile(file), CrLf(kTree));
    EXPECT_NE(ReadFile(out).find("1 NAME Living - details withheld\r\n"), std::string::npos);
    Outcome exists = RunCli({"prune", "--output", out.c_str(), file.c_str()});
    EXPECT_EQ(exists.code, 1);
    EXPECT_EQ(RunCli({"prune", "--force", "--output", out.c_str(), file.c_str()}).code, 0);
}

TEST(Cli, AnalyseMarksEveryRecordTheOutputWillMaskOrRemove) {
    // Two records share I1 and two have no identifier: the output pass treats each pair alike,
    // so the listing must too.
    TempDir dir;
    std::string file = dir.File("twins.ged");
    WriteFile(file, CrLf({"0 @I1@ INDI", "1 BIRT", "2 DATE 1950", "0 @I1@ INDI", "1 BIRT",
                          "2 DATE 1850", "0 INDI", "1 BIRT", "2 DATE 1960", "0 INDI", "0 TRLR"}));
    // The second I1 was born in 1850 and the last record has no date, yet both are marked: they
    // share their identifier, or the lack of one, with a living record.
    Outcome listing = RunCli({"analyse", file.c_str()});
    EXPECT_EQ(listing.code, 0);
    EXPECT_EQ(listing.out, "L\tI1\t (1950-)\nL\tI1\t (1850-)\nL\t\t (1960-)\nL\t\t\n");

    // Removal takes out the four records and confirms the listing. The trailer gains a space
    // because a line without a value is written with a blank after its tag.
    ASSERT_EQ(RunCli({"prune", "--remove", file.c_str()}).code, 0);
    EXPECT_EQ(ReadFile(file), CrLf({"0 TRLR "}));
}

// Years are echoed as the text given, so "ABT 1960" comes back unchanged. The first case fixes the
// defaults; each option leaves its default in at least one of the other two.
TEST(Cli, TheJsonReportEchoesEachOptionUnderItsOwnName) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf({"0 @I1@ INDI", "0 TRLR"}));
    struct Case {
        std::vector<const char*> args;
        nlohmann::json options;
    };
    const Case cases[] = {
        {{},
         {{"birth-year", "1917"},
          {"family-year", "1937"},
          {"undated-living", false},
          {"alive-note", false},
          {"inweb", false},
          {"cautious", false},
          {"remove", false},
          {"names", "asis"},
          {"drop-living-only", false},
          {"dateless-death", false},
          {"mask-mentions", false}}},
        {{"--birth-year", "1950", "--family-year", "ABT 1960", "--undated-living", "--remove",
          "--names", "living"},
         {{"birth-year", "1950"},
          {"family-year", "ABT 1960"},
          {"undated-living", true},
          {"alive-note", false},
          {"inweb", false},
          {"cautious", false},
          {"remove", true},
          {"names", "living"},
          {"drop-living-only", false},
          {"dateless-death", false},
          {"mask-mentions", false}}},
        {{"--alive-note", "--inweb", "--cautious", "--drop-living-only", "--dateless-death",
          "--mask-mentions", "--names", "initials"},
         {{"birth-year", "1917"},
          {"family-year", "1937"},
          {"undated-living", false},
          {"alive-note", true},
          {"inweb", true},
          {"cautious", true},
          {"remove", false},
          {"names", "initials"},
          {"drop-living-only", true},
          {"dateless-death", true},
          {"mask-mentions", true}}},
    };
    for (const Case& c : cases) {
        std::vector<const char*> args{"analyse", "--json"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(file.c_str());
        Outcome outcome = RunCli(args);
        ASSERT_EQ(outcome.code, 0) << outcome.err;
        // The whole object is compared, so an option missing from the report or added to it fails
        // the test as well. A new option has to be added to the three cases.
        EXPECT_EQ(nlohmann::json::parse(outcome.out)["options"], c.options) << outcome.out;
    }
}

// The name is in Latin-1 bytes, which are not valid UTF-8. The plain listing must pass them
// through unchanged, while JSON needs another way to carry them.
TEST(Cli, ExplainAndJsonSayWhyAndLoseNoByte) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf({"0 @I1@ INDI", "1 NAME Jos\xe9 /M\xfcller/", "1 FAMS @F1@",
                          "1 RESN privacy", "0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I7@",
                          "0 @I7@ INDI", "1 BIRT", "2 DATE 12 MAR 1947", "0 TRLR"}));
    Outcome explained = RunCli({"analyse", "--explain", file.c_str()});
    EXPECT_EQ(explained.code, 0);
    EXPECT_EQ(explained.out,
              "-\tI1\tM\xfcller, Jos\xe9 \tbelow thresholds; may be living: child I7 born 1947 "
              "(line 10); RESN privacy (line 4)\n"
              "L\tI7\t (12 MAR 1947-)\tborn 12 MAR 1947 (line 10)\n");

    // With --cautious the same signs turn I1 into a living person, so the total is two and the
    // reason code becomes "caution". The signs stay listed, now with the full date of the child
    // and not just its year.
    Outcome cautious = RunCli({"analyse", "--cautious", "--json", file.c_str()});
    ASSERT_EQ(cautious.code, 0);
    nlohmann::json document = nlohmann::json::parse(cautious.out);
    EXPECT_EQ(document["file"], file);
    EXPECT_EQ(document["options"]["cautious"], true);
    EXPECT_EQ(document["totals"]["individuals"], 2);
    EXPECT_EQ(document["totals"]["living"], 2);
    const nlohmann::json& first = document["individuals"][0];
    EXPECT_EQ(first["id"], "I1");
    // Not UTF-8: each byte kept as the character of its number.
    EXPECT_EQ(first["label"]["latin1"], "M\u00fcller, Jos\u00e9 ");
    EXPECT_EQ(first["living"], true);
    EXPECT_EQ(first["reason"]["code"], "caution");
    ASSERT_EQ(first["cautions"].size(), 2u);
    EXPECT_EQ(first["cautions"][0],
              (nlohmann::json{
                  {"code", "child"}, {"text", "12 MAR 1947"}, {"line", 10}, {"relative", "I7"}}));
    EXPECT_EQ(first["cautions"][1]["code"], "resn");
    const nlohmann::json& second = document["individuals"][1];
    EXPECT_EQ(second["reason"],
              (nlohmann::json{{"code", "birth"}, {"date", "12 MAR 1947"}, {"line", 10}}));
    // A person living by birth has an empty array here, not a missing field.
    EXPECT_EQ(second["cautions"], nlohmann::json::array());
}

TEST(Cli, AnEstimatedBirthInJsonWithItsChain) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf({"0 @I3@ INDI", "1 FAMS @F1@", "0 @I4@ INDI", "1 SEX F", "0 @F1@ FAM",
                          "1 HUSB @I3@", "1 CHIL @I4@", "1 MARR", "2 DATE 2 FEB 1930", "0 TRLR"}));
    Outcome outcome = RunCli({"analyse", "--json", file.c_str()});
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    const nlohmann::json daughter = nlohmann::json::parse(outcome.out)["individuals"][1];
    EXPECT_EQ(daughter["cautions"],
              (nlohmann::json::array({{{"code", "estimated-birth"},
                                       {"text", "1930"},
                                       {"line", 9},
                                       {"relative", "I3"},
                                       {"path", "daughter of I3, married 1930"},
                                       {"earliest-year", 1929}}})));
}

// Names in the folder, sorted.
std::vector<std::string> FolderNames(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    // The order in which a folder is iterated is unspecified, so a comparison needs the names
    // sorted.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Cli, DateFollowedByTextWithoutALevelIsJudgedByItsOwnLine) {
    using namespace std::string_literals;
    // The last text needs the s suffix, or it would end at its first NUL byte. These lines carry
    // their own line ends, because the stray CR must stand in the middle of one.
    const std::pair<const char*, std::string> cases[] = {
        {"joined line", "2 DATE 12 MAR 1990\r\n(from the family bible)\r\n"},
        {"stray CR", "2 DATE 12 MAR 1990\r(from the family bible)\r\n"},
        {"line of NUL bytes", "2 DATE 12 MAR 1990\r\n\0\0\0\r\n"s},
    };
    for (const auto& [name, dateLines] : cases) {
        SCOPED_TRACE(name);
        TempDir dir;
        std::string file = dir.File("tree.ged");
        std::string out = dir.File("out.ged");
        // Lines without a value are written with a trailing blank here, as the output writes them,
        // so the results below can be compared whole.
        WriteFile(file, CrLf({"0 HEAD ", "0 @I1@ INDI ", "1 NAME John /Smith/", "1 BIRT "}) +
                            dateLines + CrLf({"0 TRLR "}));
        Outcome listing = RunCli({"analyse", file.c_str()});
        EXPECT_EQ(listing.out, "L\tI1\tSmith, John  (12 MAR 1990-)\n");

        ASSERT_EQ(RunCli({"prune", "--output", out.c_str(), file.c_str()}).code, 0);
        // The birth goes together with the text joined to its date, so nothing of the family bible
        // remark may remain. The name stays because names are kept as they are by default.
        EXPECT_EQ(ReadFile(out), CrLf({"0 HEAD ", "0 @I1@ INDI ", "1 NAME John /Smith/",
                                       "1 NOTE Living Person - details withheld", "0 TRLR "}));
        // The output of the run before is still there, so --force is needed.
        ASSERT_EQ(
            RunCli({"prune", "--remove", "--force", "--output", out.c_str(), file.c_str()}).code,
            0);
        EXPECT_EQ(ReadFile(out), CrLf({"0 HEAD ", "0 TRLR "}));
    }
}

// Neither blank lines nor a byte-order mark alone make a GEDCOM file. The refusal must come before
// any output, so that no report looks like that of an empty tree.
TEST(Cli, InputWithoutAGedcomLineIsRefusedAndLeftAlone) {
    const std::pair<const char*, std::string> inputs[] = {
        {"empty", ""},
        {"blank lines", "\r\n  \n\t\r\n"},
        {"UTF-16 byte-order mark", "\xff\xfe"},
        {"UTF-8 byte-order mark", "\xef\xbb\xbf"},
    };
    for (const auto& [name, bytes] : inputs) {
        TempDir dir;
        std::string file = dir.File("tree.ged");
        std::string out = dir.File("out.ged");
        WriteFile(file, bytes);
        // Pruning in place is among the runs because it is the one that would leave a backup or
        // replace the input. The runs share a folder, so one that writes something also spoils the
        // check of those after it.
        const std::vector<std::vector<const char*>> runs = {
            {"analyse", file.c_str()},
            {"analyse", "--json", file.c_str()},
            {"prune", file.c_str()},
            {"prune", "--remove", "--output", out.c_str(), file.c_str()},
        };
        for (const auto& args : runs) {
            SCOPED_TRACE(std::string(name) + ", " + args[0] + " " + args[1]);
            Outcome refused = RunCli(args);
            EXPECT_EQ(refused.code, 1);
            EXPECT_EQ(refused.out, "");
            EXPECT_NE(refused.err.find(file + ": not a GEDCOM file: it holds no GEDCOM line"),
                      std::string::npos)
                << refused.err;
            EXPECT_TRUE(ReadFile(file) == bytes);
            EXPECT_EQ(FolderNames(dir), std::vector<std::string>{"tree.ged"});
        }
    }
}

// A raw tab would start a new field and a raw CR a new line, so they are written as \t and \r. The
// backslash is then doubled, so that it can be told from the start of an escape.
TEST(Cli, AnalyseEscapesWhatWouldSplitTheListingsFields) {
    // A TAB and a backslash in an identifier and a name, a CR from a joined line in a name and in
    // a withheld name that the explanation quotes.
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf({"0 @I\t\\1@ INDI", "1 NAME John", "(Jack) /Sm\\ith/", "0 @I2@ INDI",
                          "1 NAME Living\t/Doe/", "(withheld)", "0 TRLR"}));
    Outcome explained = RunCli({"analyse", "--explain", file.c_str()});
    EXPECT_EQ(explained.code, 0);
    EXPECT_EQ(
        explained.out,
        "-\tI\\t\\\\1\tSm\\\\ith, John\\r(Jack) \tbelow thresholds\n"
        "-\tI2\tDoe, Living\\t\tbelow thresholds; may be living: name Living\\t/Doe/\\r(withheld) "
        "(line 5)\n");

    Outcome json = RunCli({"analyse", "--json", file.c_str()});
    ASSERT_EQ(json.code, 0);
    // JSON has its own escaping, so after parsing the label has the real CR and a single
    // backslash. The listing's escapes must not be applied on top.
    EXPECT_EQ(nlohmann::json::parse(json.out)["individuals"][0]["label"], "Sm\\ith, John\r(Jack) ");
}

// N1, M1 and S1 are referred to by the living I1 alone, S1 through a line one level deeper. N2 is
// also used by I2, who is published, and stays. S2 is referred to by nobody and stays too, since
// the option drops only what the living refer to.
TEST(Cli, DropLivingOnlyLeavesOutWhatOnlyTheLivingReferTo) {
    TempDir dir;
    std::string file = dir.File("tree.ged");
    WriteFile(file, CrLf({"0 HEAD",
                          "0 @I1@ INDI",
                          "1 NOTE !ALIVE",
                          "1 NOTE @N1@",
                          "1 OBJE @M1@",
                          "2 SOUR @S1@",
                          "0 @I2@ INDI",
                          "1 DEAT Y",
                          "1 NOTE @N2@",
                          "0 @I3@ INDI",
                          "1 NOTE !ALIVE",
                          "1 NOTE @N2@",
                          "0 @N1@ NOTE Biography of the living",
                          "0 @N2@ NOTE Shared",
                          "0 @M1@ OBJE",
                          "1 FILE photo.jpg",
                          "0 @S1@ SOUR",
                          "1 TITL Letters",
                          "0 @S2@ SOUR",
                          "0 TRLR"}));
    // Masking and removing must leave out the same records. The first value names the default for
    // names, so that run simply masks.
    for (const char* mode : {"--names=asis", "--remove"}) {
        std::string out = dir.File("out.ged");
        Outcome pruned = RunCli({"prune", "--alive-note", "--drop-living-only", mode, "--force",
                                 "--output", out.c_str(), file.c_str()});
        ASSERT_EQ(pruned.code, 0) << mode << pruned.err;
        std::string output = ReadFile(out);
        for (const char* gone : {"@N1@ NOTE", "@M1@ OBJE", "@S1@ SOUR", "photo.jpg"}) {
            EXPECT_EQ(output.find(gone), std::string::npos) << mode << " " << gone;
        }
        // The pointer to N2 must remain with its record: it belongs to I2, whose lines are
        // published.
        for (const char* kept : {"0 @N2@ NOTE Shared", "0 @S2@ SOUR", "1 NOTE @N2@"}) {
            EXPECT_NE(output.find(kept), std::string::npos) << mode << " " << kept;
        }
    }
    // The same run without the option keeps N1, which shows that the option is what drops it.
    Outcome plain = RunCli({"prune", "--alive-note", "--force", "--output",
                            dir.File("out.ged").c_str(), file.c_str()});
    ASSERT_EQ(plain.code, 0);
    EXPECT_NE(ReadFile(dir.File("out.ged")).find("0 @N1@ NOTE"), std::string::npos)
        << "off by default";
}

}  // namespace
}  // namespace kinshade
