/*
 * Sets up the subcommand that analyses a file and prints the result without writing any output
 * file. Parsing fills the shared option values, then the callback runs the analysis and takes one
 * of three paths: counts only, one JSON document, or a line of tab-separated fields for each
 * individual. The mentions are looked up between the first path and the other two, since the
 * counts do not use them.
 */
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Cli.h"
#include "cli/Explain.h"
#include "cli/PruneOptionsArgs.h"
#include "cli/RunSummary.h"
#include "job/PruneJob.h"
#include "platform/Error.h"

namespace kinshade::cli {

void AddAnalyseCommand(CLI::App& app, Console& console, int& exitCode) {
    auto* command = app.add_subcommand(
        "analyse", "List every individual in file order: L (living) or -, identifier, label");
    // Shared pointers, because the callback runs during parsing, after this function has returned;
    // its copies keep the values alive. The console and exit code are held by reference, so the
    // caller must keep them until parsing ends.
    auto args = std::make_shared<PruneOptionsArgs>();
    args->fileHelp = "The GEDCOM file; - reads it from the standard input";
    args->AddTo(*command);
    auto explain = std::make_shared<bool>(false);
    auto asJson = std::make_shared<bool>(false);
    auto summary = std::make_shared<bool>(false);
    command->add_flag("--explain", *explain,
                      "Add a fourth field: what decided, and the signs that a published person "
                      "may be alive");
    command->add_flag("--json", *asJson, "Print the whole analysis as one JSON document")
        ->excludes("--explain");
    command
        ->add_flag("--summary", *summary,
                   "Print only the counts: living, published, may be living, warnings")
        ->excludes("--explain")
        ->excludes("--json");
    command->callback([args, explain, asJson, summary, &console, &exitCode] {
        const std::shared_ptr<const Analysis> analysis = args->Analyse(console.err);
        LeaveAtExit(console, analysis);
        const Analysis& state = *analysis;
        if (*summary) {
            console.out << AnalyseSummary(state) << std::flush;
            exitCode = kExitOk;
            return;
        }
        // Found only for a report that shows them: it takes one more read of the file, which
        // standard input does not allow.
        std::optional<std::vector<Mention>> mentions;
        // Left empty when not looked up, which differs from a search that found nothing: the
        // reports below get a null pointer or the shorter form of the explanation.
        if ((*explain || *asJson) && state.InputFileName() != "-" && state.Read().Identity) {
            mentions = PruneJob(analysis).FindMentions();
        }
        if (*asJson) {
            WriteJson(state, *args, mentions ? &*mentions : nullptr, console.out);
            console.out << std::flush;
            exitCode = kExitOk;
            return;
        }

        // Marked by identifier, as the output pass decides: records that share an identifier
        // (or have none) are all masked or removed together.
        const MentionsByPerson named = mentions ? IndexByPerson(*mentions) : MentionsByPerson();
        const auto& living = state.LivingPersons();
        std::string text;
        // The record's place in file order, which tells apart records with the same key. It must
        // go up once for each record, after the last use in the loop body.
        uint32_t position = 0;
        state.AllPersons().ForEach([&](std::string_view key, const TPersData* person) {
            // A key of its own is living with its record; a shared one is looked up.
            const bool isLiving = state.AllPersons().Repeated(position)
                                      ? living.Contains(key)
                                      : TPersData::IsLivingReason(person->Reason);
            text += isLiving ? 'L' : '-';
            text += '\t';
            AppendField(text, key);
            text += '\t';
            AppendField(text, person->Name);
            if (*explain) {
                text += '\t';
                AppendField(text, mentions ? Explanation(state, position, named, *mentions)
                                           : Explanation(state, position));
            }
            text += '\n';
            ++position;
            // Written out in pieces of about 64 KiB, so a large file does not build its whole
            // report in memory; the rest goes out after the loop.
            if (text.size() >= (1 << 16)) {
                console.out << text;
                text.clear();
            }
        });
        if (mentions) {
            text += MentionSection(state, *mentions);
        }
        console.out << text << std::flush;
        // The totals go to the error stream and only to a terminal, so redirected output holds
        // nothing but the records and mentions.
        if (console.errIsTerminal) {
            console.err << state.AllPersons().Count() << " individuals, "
                        << state.LivingPersons().Count() << " living\n";
        }
        exitCode = kExitOk;
    });
}

}  // namespace kinshade::cli
