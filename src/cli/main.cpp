#include <unistd.h>

#include <iostream>

#include "cli/Cli.h"
#include "platform/Interrupts.h"

int main(int argc, char** argv) {
    // An interrupted run leaves no partial file behind and ends with 128 + the signal.
    kinshade::InstallInterruptCleanup();
    std::ios::sync_with_stdio(false);
    kinshade::cli::Console console{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    int code = kinshade::cli::Run(argc, argv, console);
    std::cout.flush();
    return code;
}
