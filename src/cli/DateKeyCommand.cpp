#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Cli.h"
#include "gedcom/DateSortKey.h"
#include "platform/Error.h"

namespace kinshade::cli {

void AddDateKeyCommand(CLI::App& app, Console& console, int& exitCode) {
    auto* command = app.add_subcommand("date-key", "Print the sort key of each GEDCOM date text");
    auto texts = std::make_shared<std::vector<std::string>>();
    command->add_option("TEXT", *texts, "GEDCOM date texts, such as \"12 MAR 1901\"")
        ->required()
        ->allow_extra_args();
    command->callback([texts, &console, &exitCode] {
        for (const std::string& text : *texts) {
            try {
                console.out << DateSortKey(text) << '\n';
            } catch (const Error& e) {
                console.err << "kinshade-cli: " << e.what() << '\n';
                exitCode = kExitError;
            }
        }
    });
}

}  // namespace kinshade::cli
