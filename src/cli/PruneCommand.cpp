#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Cli.h"
#include "cli/PruneOptionsArgs.h"
#include "job/PruneJob.h"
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
bool ApplyMoves(PruneJob& job, const PruneArgs& args, std::ostream& err) {
    const PersonList& persons = job.Analysed().AllPersons();
    for (const std::string& id : args.notLiving) {
        if (!job.LivingPersonsToMove().RemoveFirst(id)) {
            err << "kinshade-cli: Living entry for " << id << " not found\n";
            return false;
        }
    }
    for (const std::string& id : args.living) {
        TPersData* person = persons.Find(id);
        if (person == nullptr) {
            err << "kinshade-cli: No individual " << id << " in " << args.file << '\n';
            return false;
        }
        if (!job.LivingPersons().Contains(id)) {
            job.LivingPersonsToMove().Append(id, person);
        }
    }
    return true;
}

// The names of living people that the output still writes as they stand in published notes; with
// names kept as they are, that is what was asked for.
void ReportMentions(const OutputCounts& counts, const TPruneOptions& options, std::ostream& err) {
    if (counts.MentionsLeft == 0 || (options.KeepsLiving() && options.NameAs == NameStyle::AsIs)) {
        return;
    }
    const bool one = counts.MentionsLeft == 1;
    err << "kinshade-cli: " << counts.MentionsLeft << (one ? " mention" : " mentions")
        << " of living people";
    if (options.MaskMentions) {
        err << " split between two lines " << (one ? "remains" : "remain")
            << " in published notes as written\n";
    } else {
        err << ' ' << (one ? "remains" : "remain")
            << " in published notes (--mask-mentions writes them as their names are written)\n";
    }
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
        if (args->file == "-") {
            // "-" is standard input everywhere; a file of that name is "./-".
            throw Error("-",
                        "standard input cannot be pruned: only a file can (a file named - "
                        "is ./-)");
        }
        FileSystem& files = RealFileSystem();
        const std::unique_ptr<FileLock> lock = LockInput(files, args->file);
        // Everything this run will write is taken now: a second run that would write the same
        // names stops here, before it reads a byte.
        std::unique_ptr<TemporaryFile> temp;
        if (args->output != "-") {
            temp = ReserveOutput(files, args->file, args->output, args->force);
        }
        const auto job = std::make_shared<PruneJob>(args->Analyse(console.err), files);
        LeaveAtExit(console, job);
        if (!ApplyMoves(*job, *args, console.err)) {
            exitCode = kExitUsage;
            return;
        }
        if (args->output == "-") {
            console.out.flush();
            OutputCounts counts = job->WritePrunedText(StandardOutput());
            ReportMentions(counts, job->Analysed().PruneOptions(), console.err);
            exitCode = kExitOk;
            return;
        }
        PruneResult result = args->output.empty()
                                 ? job->WritePrunedFile(*temp)
                                 : job->WritePrunedFileTo(args->output, args->force, *temp);
        ReportMentions(result.Counts, job->Analysed().PruneOptions(), console.err);
        if (!result.SyncWarning.empty()) {
            console.err << "kinshade-cli: warning: " << result.SyncWarning << '\n';
        }
        if (!result.RenameWarning.empty()) {
            console.err << result.RenameWarning << '\n';
            exitCode = kExitRenameFailed;
            return;
        }
        if (console.errIsTerminal) {
            console.err << job->Analysed().AllPersons().Count() << " individuals, "
                        << job->LivingPersons().Count() << " living, ";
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
