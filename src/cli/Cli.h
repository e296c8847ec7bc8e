#pragma once

#include <ostream>

namespace CLI {
class App;
}

namespace kinshade::cli {

// Where a command writes, and whether its stderr is a terminal (summaries go there only then).
struct Console {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;
};

// Exit codes of kinshade-cli.
enum ExitCode : int { kExitOk = 0, kExitError = 1, kExitUsage = 2, kExitRenameFailed = 3 };

// Runs kinshade-cli with its arguments and returns the exit code.
int Run(int argc, const char* const* argv, Console console);

// Each subcommand registers itself; the callback it installs sets the exit code.
void AddDateKeyCommand(CLI::App& app, Console& console, int& exitCode);
void AddAnalyseCommand(CLI::App& app, Console& console, int& exitCode);
void AddPruneCommand(CLI::App& app, Console& console, int& exitCode);

}  // namespace kinshade::cli
