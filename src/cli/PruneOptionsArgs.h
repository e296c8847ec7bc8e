#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "job/Analysis.h"
#include "passes/OptionTable.h"

namespace CLI {
class App;
}

namespace kinshade::cli {

// The options that decide who is living and how the output looks, shared by analyse and prune.
// Their defaults are the program's own, not the saved settings, so that scripts are predictable.
struct PruneOptionsArgs {
    TPruneOptions options;
    std::string names{WordOf(TPruneOptions{}.NameAs)};  // one of NameStyleWords
    bool remove = !TPruneOptions{}.KeepsLiving();
    std::string file;
    // What --help says of FILE.
    std::string fileHelp = "The GEDCOM file";

    // Registers the options and the FILE argument on a subcommand.
    void AddTo(CLI::App& command);
    // The options as the passes take them.
    TPruneOptions Options() const;
    // Analyses FILE with these options and prints the reader's warnings.
    std::shared_ptr<const Analysis> Analyse(std::ostream& err) const;
};

// Prints the reader's warnings of the last analysis pass as FILE:LINE: warning: MESSAGE, at most
// kShownWarnings of them, then how many more there were.
void PrintReadWarnings(const Analysis& state, std::ostream& err);

}  // namespace kinshade::cli
