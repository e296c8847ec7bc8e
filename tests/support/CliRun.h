#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/Cli.h"

namespace kinshade::test {

// What kinshade-cli printed and returned, run in this process.
struct CliOutcome {
    int code;
    std::string out, err;
};

inline CliOutcome RunCli(std::vector<const char*> args) {
    args.insert(args.begin(), "kinshade-cli");
    std::ostringstream out, err;
    int code = cli::Run(static_cast<int>(args.size()), args.data(), {out, err, false});
    return {code, out.str(), err.str()};
}

}  // namespace kinshade::test
