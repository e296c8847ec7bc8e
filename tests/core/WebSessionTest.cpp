/*
 * Checks a web session against a small GEDCOM tree that the tests write to a temporary folder.
 * Analyse reads the file under a JSON object of options and leaves the session holding the result;
 * rows, details, moves by hand and the shared copy are then asked of that same session, so Analyse
 * has to come first. The shared copy must equal, byte for byte, what the prune command writes for
 * the same choices.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Error.h"
#include "support/CliRun.h"
#include "support/TestSupport.h"
#include "web/WebSession.h"

namespace kinshade {
namespace {

using json = nlohmann::json;

// A tree with one of each kind the page shows: dead, withheld by a date, published with a sign,
// and a byte of Windows-1252 in a name.
std::string Tree() {
    return test::CrLf({"0 HEAD",
                       "1 CHAR ANSI",
                       "0 @I1@ INDI",
                       "1 NAME Arthur /Fenwick/",
                       "1 BIRT",
                       "2 DATE 1890",
                       "1 DEAT",
                       "2 DATE 1961",
                       "1 FAMS @F1@",
                       "0 @I2@ INDI",
                       "1 NAME Edith /M\xe4rsh/",
                       "1 BIRT",
                       "2 DATE 1895",
                       "1 RESN privacy",
                       "1 FAMS @F1@",
                       "0 @I3@ INDI",
                       "1 NAME Clara /Fenwick/",
                       "1 BIRT",
                       "2 DATE 3 APR 1921",
                       "1 FAMC @F1@",
                       "0 @F1@ FAM",
                       "1 HUSB @I1@",
                       "1 WIFE @I2@",
                       "1 CHIL @I3@",
                       "0 TRLR"});
}

// The session hands over its output in pieces through the callback; joining them in order gives
// the whole file.
std::string Shared(WebSession& session) {
    std::string text;
    session.WriteShared([&](const char* data, size_t size) { text.append(data, size); }, nullptr);
    return text;
}

TEST(WebSession, RowsGiveEachPersonsFieldsAsTheListsShowThem) {
    test::TempDir dir;
    const std::string file = dir.File("tree.ged");
    test::WriteFile(file, Tree());
    WebSession session;
    const json summary = json::parse(session.Analyse(file, "{}", nullptr));
    EXPECT_EQ(summary["individuals"], 3);
    // Clara, born 1921, is the one living; Edith, born 1895 but marked RESN privacy, is the one
    // cautioned; Arthur has a death and counts in neither.
    EXPECT_EQ(summary["living"], 1);
    EXPECT_EQ(summary["cautioned"], 1);
    EXPECT_EQ(summary["characterSet"], "ANSI");
    // identifier, name, born, died, reason, flags (living, may be living, reason group), keys
    EXPECT_EQ(session.Rows(),
              "I1\tArthur Fenwick\t1890\t1961\tdied 1961\t1\t18900000=\t19610000=\n"
              "I2\tEdith M\xe4rsh\t1895\t\tborn 1895\tC0\t18950000=\t\n"
              "I3\tClara Fenwick\t3 APR 1921\t\tborn 3 APR 1921\tL0\t19210403=\t\n");
}

TEST(WebSession, DetailsAndMovesAreTheReviewsAndTheDownloadIsTheCommandsOutput) {
    test::TempDir dir;
    const std::string file = dir.File("tree.ged");
    test::WriteFile(file, Tree());
    WebSession session;
    session.Analyse(file, R"({"names": "initials", "birth-year": "1917"})", nullptr);

    const json edith = json::parse(session.Details(1, false));
    EXPECT_EQ(edith["identifier"], "I2");
    EXPECT_EQ(edith["reason"], "born 1895 (line 13)");
    EXPECT_EQ(edith["signs"].size(), 1u);
    // The file's bytes one character each: the page shows them in the file's character set.
    EXPECT_NE(edith["output"].get<std::string>().find("1 NAME Edith /M\xc3\xa4rsh/"),
              std::string::npos);

    // A move reports whether it changed anything, so repeating it gives false, as does an unknown
    // identifier.
    EXPECT_TRUE(session.Move("I2", true));
    EXPECT_FALSE(session.Move("I2", true)) << "already living";
    EXPECT_TRUE(session.Move("I3", false));
    EXPECT_FALSE(session.Move("I9", true)) << "nobody";
    // Edith keeps index 1 after her move; now that she counts as living, her birth is gone from
    // the output.
    EXPECT_EQ(json::parse(session.Details(1, true))["reason"], "moved by hand");
    EXPECT_EQ(json::parse(session.Details(1, true))["output"].get<std::string>().find("1 BIRT"),
              std::string::npos);

    const std::string expected = dir.File("expected.ged");
    // The flags repeat the session's choices: initials for names, I2 living, I3 not living. No
    // birth year is passed, since the session's 1917 is the default.
    const test::CliOutcome cli =
        test::RunCli({"prune", "--names", "initials", "--living", "I2", "--not-living", "I3",
                      "--output", expected.c_str(), file.c_str()});
    ASSERT_EQ(cli.code, 0) << cli.err;
    EXPECT_EQ(Shared(session), test::ReadFile(expected));
}

TEST(WebSession, OptionsComeUnderTheReportsNamesWithTheProgramsDefaults) {
    const json defaults = json::parse(WebSession::DefaultOptions());
    EXPECT_EQ(defaults["birth-year"], "1917");
    EXPECT_EQ(defaults["family-year"], "1937");
    EXPECT_EQ(defaults["names"], "asis");
    EXPECT_EQ(defaults["remove"], false);
    EXPECT_EQ(defaults["cautious"], false);

    test::TempDir dir;
    const std::string file = dir.File("tree.ged");
    test::WriteFile(file, Tree());
    WebSession session;
    session.Analyse(file, R"({"remove": true, "cautious": true})", nullptr);
    // Searching for the pointer rather than the name also catches a WIFE line left behind in the
    // family record.
    EXPECT_EQ(Shared(session).find("@I2@"), std::string::npos) << "cautioned, so removed";
    EXPECT_THROW(session.Analyse(dir.File("missing.ged"), "{}", nullptr), Error);
}

}  // namespace
}  // namespace kinshade
