#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace kinshade {
namespace {

struct Outcome {
    int code;
    std::string out, err;
};

Outcome RunCli(std::vector<const char*> args) {
    args.insert(args.begin(), "kinshade-cli");
    std::ostringstream out, err;
    int code = cli::Run(static_cast<int>(args.size()), args.data(), {out, err, false});
    return {code, out.str(), err.str()};
}

TEST(Cli, DateKeyPrintsOneKeyPerLineKeepingLeadingSpaces) {
    Outcome result = RunCli({"date-key", "BET 1900 AND 1910", "0800", "1901 "});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, "1910001900=\n 8000000=\n00000000?\n");
    EXPECT_EQ(result.err, "");
}

TEST(Cli, DateKeyWithAnUnconvertibleDayFails) {
    Outcome result = RunCli({"date-key", "1901", "99999999999 JAN 1901"});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out, "19010000=\n");
    EXPECT_NE(result.err.find("99999999999 JAN 1901"), std::string::npos) << result.err;
}

TEST(Cli, HelpVersionAndUsageErrors) {
    EXPECT_EQ(RunCli({"--help"}).code, 0);
    Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string(KINSHADE_VERSION) + "\n");
    EXPECT_EQ(RunCli({}).code, 2);
    EXPECT_EQ(RunCli({"no-such-command"}).code, 2);
    EXPECT_EQ(RunCli({"date-key"}).code, 2);
}

}  // namespace
}  // namespace kinshade
