/*
 * Runs the command line from parsing to exit code. The subcommands register callbacks that hold
 * references to the console and the exit code here; parsing runs the chosen one, so its failures
 * surface as exceptions at the same place as usage errors. The catch clauses turn each kind into a
 * message and a code.
 */
#include "cli/Cli.h"

#include <CLI/CLI.hpp>
#include <exception>
#include <new>

#include "platform/Error.h"

namespace kinshade::cli {

// The pointer to void accepts an object of any type and still destroys it correctly. Without a
// list, this reference is simply dropped and the object lives as long as its other owners.
void LeaveAtExit(Console& console, std::shared_ptr<const void> made) {
    if (console.leftAtExit != nullptr) {
        console.leftAtExit->push_back(std::move(made));
    }
}

int Run(int argc, const char* const* argv, Console console) {
    CLI::App app{
        "Kinshade prepares a GEDCOM family-tree file for sharing: it finds the people who may "
        "still be alive and masks or removes them.",
        "kinshade-cli"};
    app.set_version_flag("--version", KINSHADE_VERSION);
    app.require_subcommand(1);
    app.footer(
        "Exit codes: 0 success; 1 error (the input is untouched, nothing is left behind); 2 "
        "usage error; 3 the pruned text was written but a rename failed (the message says where "
        "each file is); 128+N ended by signal N.\n"
        "The options that only change the output (--remove, --names, --drop-living-only, "
        "--mask-mentions) are shown by analyse --json and otherwise ignored by analyse.");
    // Every message starts with the program's name, usage errors included.
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        std::string text = "kinshade-cli: " + std::string(error.what()) + "\n";
        text += "Run with --help for more information.\n";
        return text;
    });

    int exitCode = kExitOk;
    AddAnalyseCommand(app, console, exitCode);
    AddPruneCommand(app, console, exitCode);
    AddDateKeyCommand(app, console, exitCode);

    try {
        // The order of the clauses matters: the help and version requests derive from ParseError,
        // and ParseError from std::exception, so a more general clause placed first would take
        // them.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, console.out, console.err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, console.out, console.err);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, console.out, console.err);
    } catch (const CLI::ParseError& e) {
        // Called for its message only; the library's own error number is dropped in favour of the
        // documented usage code.
        app.exit(e, console.out, console.err);
        return kExitUsage;
    } catch (const std::bad_alloc&) {
        console.err << "kinshade-cli: out of memory\n";
        return kExitError;
    } catch (const std::exception& e) {
        // Every failure ends with a message and exit code 1, never through terminate.
        console.err << "kinshade-cli: " << e.what() << '\n';
        return kExitError;
    }
    return exitCode;
}

}  // namespace kinshade::cli
