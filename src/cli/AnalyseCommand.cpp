#include <memory>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "cli/Cli.h"
#include "cli/Explain.h"
#include "cli/PruneOptionsArgs.h"
#include "platform/Error.h"

namespace kinshade::cli {

namespace {

// A field of the listing with the bytes that would split it escaped (a name can hold a TAB, or a
// CR from a joined line): backslash, TAB, LF and CR become \\, \t, \n and \r.
void AppendField(std::string& out, std::string_view field) {
    // Nearly every field has none of them: whole runs are appended at once.
    for (;;) {
        size_t special = field.find_first_of("\\\t\n\r");
        out.append(field.substr(0, special));
        if (special == std::string_view::npos) {
            return;
        }
        out += '\\';
        switch (field[special]) {
            case '\t':
                out += 't';
                break;
            case '\n':
                out += 'n';
                break;
            case '\r':
                out += 'r';
                break;
            default:
                out += '\\';
        }
        field.remove_prefix(special + 1);
    }
}

}  // namespace

void AddAnalyseCommand(CLI::App& app, Console& console, int& exitCode) {
    auto* command = app.add_subcommand(
        "analyse", "List every individual in file order: L (living) or -, identifier, label");
    auto args = std::make_shared<PruneOptionsArgs>();
    args->AddTo(*command);
    auto explain = std::make_shared<bool>(false);
    auto asJson = std::make_shared<bool>(false);
    command->add_flag("--explain", *explain,
                      "Add a fourth field: what decided, and the signs that a published person "
                      "may be alive");
    command->add_flag("--json", *asJson, "Print the whole analysis as one JSON document")
        ->excludes("--explain");
    command->callback([args, explain, asJson, &console, &exitCode] {
        const std::shared_ptr<const Analysis> analysis = args->Analyse(console.err);
        LeaveAtExit(console, analysis);
        const Analysis& state = *analysis;
        if (*asJson) {
            WriteJson(state, *args, console.out);
            console.out << std::flush;
            exitCode = kExitOk;
            return;
        }

        // Marked by identifier, as the output pass decides: records that share an identifier
        // (or have none) are all masked or removed together.
        const auto& living = state.LivingPersons();
        std::string text;
        uint32_t position = 0;
        state.AllPersons().ForEach([&](const std::string& key, const TPersData* person) {
            text += living.Contains(key) ? 'L' : '-';
            text += '\t';
            AppendField(text, key);
            text += '\t';
            AppendField(text, person->Name);
            if (*explain) {
                text += '\t';
                AppendField(text, Explanation(state, position));
            }
            text += '\n';
            ++position;
            if (text.size() >= (1 << 16)) {
                console.out << text;
                text.clear();
            }
        });
        console.out << text << std::flush;
        if (console.errIsTerminal) {
            console.err << state.AllPersons().Count() << " individuals, "
                        << state.LivingPersons().Count() << " living\n";
        }
        exitCode = kExitOk;
    });
}

}  // namespace kinshade::cli
