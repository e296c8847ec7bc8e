#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <vector>

#include "cli/Cli.h"
#include "platform/Interrupts.h"

int main(int argc, char** argv) {
    // An interrupted run leaves no partial file behind and ends with 128 + the signal.
    kinshade::InstallInterruptCleanup();
    std::ios::sync_with_stdio(false);
    // What the command leaves here is never freed: the process ends at once (its locks and
    // files go with it), with every output written.
    auto* leftAtExit = new std::vector<std::shared_ptr<const void>>();
    kinshade::cli::Console console{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1, leftAtExit};
    int code = kinshade::cli::Run(argc, argv, console);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(code);
}
