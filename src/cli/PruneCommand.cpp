#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Cli.h"
#include "cli/PruneOptionsArgs.h"
#include "platform/Error.h"

namespace kinshade::cli {

namespace {

struct PruneArgs : PruneOptionsArgs {
    std::vector<std::string> notLiving;
    std::vector<std::string> living;
    std::string output;
    bool force = false;
};

// The moves of the review page: false (with the message printed) when one names nobody.
bool ApplyMoves(TWizardState& state, const PruneArgs& args, std::ostream& err) {
    for (const std::string& id : args.notLiving) {
        if (TPersData* person = state.AllPersons.Find(id)) {
            person->Reason = ReasonCode::Moved;
        }
        if (!state.LivingPersons.RemoveFirst(id)) {
            err << "kinshade-cli: Living entry for " << id << " not found\n";
            return false;
        }
    }
    for (const std::string& id : args.living) {
        TPersData* person = state.AllPersons.Find(id);
        if (person == nullptr) {
            err << "kinshade-cli: No individual " << id << " in " << args.file << '\n';
            return false;
        }
        person->Reason = ReasonCode::Moved;
        if (!state.LivingPersons.Contains(id)) {
            state.LivingPersons.Append(id, person);
        }
    }
    return true;
}

}  // namespace

void AddPruneCommand(CLI::App& app, Console& console, int& exitCode) {
    auto* command = app.add_subcommand(
        "prune",
        "Rewrite the file with living people masked or removed; the input is kept as .gbk");
    auto args = std::make_shared<PruneArgs>();
    args->AddTo(*command);
    command->add_option("--not-living", args->notLiving,
                        "Count this identifier as not living (repeatable)");
    command->add_option("--living", args->living, "Count this identifier as living (repeatable)");
    CLI::Option* output =
        command
            ->add_option("--output", args->output,
                         "Write the pruned file here and leave FILE untouched; - writes it to the "
                         "standard output")
            ->check([](const std::string& value) {
                return value.empty() ? std::string("the file name must not be empty")
                                     : std::string();
            });
    command->add_flag("--force", args->force, "With --output: replace an existing file")
        ->needs(output);
    command->callback([args, &console, &exitCode] {
        const std::shared_ptr<TWizardState> kept = NewCommandState(console);
        TWizardState& state = *kept;
        if (args->file == "-") {
            // "-" is standard input everywhere; a file of that name is "./-".
            throw Error("-",
                        "standard input cannot be pruned: only a file can (a file named - "
                        "is ./-)");
        }
        state.ChooseInputFile(args->file);
        state.LockInput();
        // Everything this run will write is taken now: a second run that would write the same
        // names stops here, before it reads a byte.
        std::unique_ptr<TemporaryFile> temp;
        if (args->output != "-") {
            temp = state.ReserveOutput(args->output, args->force);
        }
        args->Analyse(state, console.err);
        if (!ApplyMoves(state, *args, console.err)) {
            exitCode = kExitUsage;
            return;
        }
        if (args->output == "-") {
            console.out.flush();
            state.WritePrunedText(StandardOutput());
            exitCode = kExitOk;
            return;
        }
        PruneResult result = args->output.empty()
                                 ? state.WritePrunedFile(*temp)
                                 : state.WritePrunedFileTo(args->output, args->force, *temp);
        if (!result.SyncWarning.empty()) {
            console.err << "kinshade-cli: warning: " << result.SyncWarning << '\n';
        }
        if (!result.RenameWarning.empty()) {
            console.err << result.RenameWarning << '\n';
            exitCode = kExitRenameFailed;
            return;
        }
        if (console.errIsTerminal) {
            console.err << state.AllPersons.Count() << " individuals, "
                        << state.LivingPersons.Count() << " living, ";
            if (args->remove) {
                console.err << result.Counts.Removed << " records removed";
            } else {
                console.err << result.Counts.Masked << " masked";
            }
            if (args->options.DropLivingOnly) {
                console.err << ", " << result.Counts.LivingOnly
                            << " records only the living referred to left out";
            }
            console.err << "; written to " << result.OutputPath;
            if (!result.BackupPath.empty()) {
                console.err << ", original kept as " << result.BackupPath;
            }
            console.err << '\n';
        }
        exitCode = kExitOk;
    });
}

}  // namespace kinshade::cli
