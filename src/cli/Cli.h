#pragma once

#include <memory>
#include <ostream>
#include <vector>

namespace CLI {
class App;
}

namespace kinshade::cli {

// Where a command writes, and whether its stderr is a terminal (summaries go there only then).
struct Console {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;
    // Where a command leaves its state when the process ends right after it without freeing
    // anything (a million records take a moment to free, for nothing); null: freed as usual.
    std::vector<std::shared_ptr<const void>>* leftAtExit = nullptr;
};

// Exit codes of kinshade-cli.
enum ExitCode : int { kExitOk = 0, kExitError = 1, kExitUsage = 2, kExitRenameFailed = 3 };

// Leaves what a command made (an analysis, a job) to the process's end where the console says so.
void LeaveAtExit(Console& console, std::shared_ptr<const void> made);

// Runs kinshade-cli with its arguments and returns the exit code.
int Run(int argc, const char* const* argv, Console console);

// Each subcommand registers itself; the callback it installs sets the exit code.
void AddDateKeyCommand(CLI::App& app, Console& console, int& exitCode);
void AddAnalyseCommand(CLI::App& app, Console& console, int& exitCode);
void AddPruneCommand(CLI::App& app, Console& console, int& exitCode);

}  // namespace kinshade::cli
