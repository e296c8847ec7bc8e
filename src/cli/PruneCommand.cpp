#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/Cli.h"
#include "cli/PruneOptionsArgs.h"
#include "cli/RunSummary.h"
#include "job/PruneJob.h"
#include "passes/OutputNames.h"
#include "platform/Error.h"
#include "platform/Paths.h"

namespace kinshade::cli {

namespace {

struct PruneArgs : PruneOptionsArgs {
    std::vector<std::string> notLiving;
    std::vector<std::string> living;
    std::string output;
    bool force = false;
    bool quiet = false;
};

// An identifier as the listing writes it ("I1") or as the file does ("@I1@").
std::string Identifier(const std::string& given) {
    if (given.size() > 2 && given.front() == '@' && given.back() == '@') {
        return given.substr(1, given.size() - 2);
    }
    return given;
}

// The moves of the review page: false (with the message printed) when one names nobody. Both
// directions accept someone already in the list asked for: there is nothing to move.
bool ApplyMoves(PruneJob& job, const PruneArgs& args, std::ostream& err) {
    const PersonList& persons = job.Analysed().AllPersons();
    for (const auto& [ids, toLiving] : {std::pair{&args.notLiving, false}, {&args.living, true}}) {
        for (const std::string& given : *ids) {
            const std::string id = Identifier(given);
            TPersData* person = persons.Find(id);
            if (person == nullptr) {
                err << "kinshade-cli: No individual " << given << " in " << args.file << '\n';
                return false;
            }
            const bool living = job.LivingPersons().Contains(id);
            if (toLiving && !living) {
                job.LivingPersonsToMove().Append(id, person);
            } else if (!toLiving && living) {
                job.LivingPersonsToMove().RemoveFirst(id);
            }
        }
    }
    return true;
}

// What makes an in-place output impossible, said before any work: a backup of an earlier run.
void CheckBackupFree(FileSystem& files, const std::string& input) {
    const std::string backup = OutputNamesFor(input, files).Backup;
    if (files.KindOf(backup) != FileKind::Missing) {
        throw Error(backup +
                    " exists already: it is the original kept by an earlier run; move it away "
                    "first");
    }
}

// What makes --output impossible, said before any work, in the option's words.
void CheckOutputName(FileSystem& files, const std::string& output, bool force) {
    if (const auto status = files.StatusOf(output); status && status->folder) {
        throw Error(output, "is a folder: --output names the file to write");
    }
    std::string folder(FolderPart(output));
    if (folder.size() > 1) {
        folder.pop_back();  // its last separator
    }
    if (!folder.empty()) {
        const auto status = files.StatusOf(folder);
        if (!status || !status->folder) {
            throw Error(output, "the folder " + folder + " does not exist");
        }
    }
    if (files.KindOf(output) != FileKind::Missing && !force) {
        throw Error(output, "the file exists already (--force replaces it)");
    }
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
    command->add_flag("-q,--quiet", args->quiet,
                      "Say nothing of what was done (errors and warnings are still said)");
    command->callback([args, &console, &exitCode] {
        if (args->file == "-") {
            // "-" is standard input everywhere; a file of that name is "./-".
            throw Error("-",
                        "standard input cannot be pruned: only a file can (a file named - "
                        "is ./-)");
        }
        FileSystem& files = RealFileSystem();
        const std::unique_ptr<FileLock> lock = LockInput(files, args->file);
        if (args->output.empty()) {
            CheckBackupFree(files, args->file);
        } else if (args->output != "-") {
            CheckOutputName(files, args->output, args->force);
        }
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
            if (!args->quiet) {
                console.err << PruneSummary(job->Analysed(), job->LivingPersons(), counts, "-", {});
            }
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
            console.err << "kinshade-cli: " << result.RenameWarning << '\n';
            exitCode = kExitRenameFailed;
            return;
        }
        if (!args->quiet) {
            console.err << PruneSummary(job->Analysed(), job->LivingPersons(), result.Counts,
                                        result.OutputPath, result.BackupPath);
        }
        exitCode = kExitOk;
    });
}

}  // namespace kinshade::cli
