#include <unistd.h>

#include <iostream>

#include "cli/Cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    kinshade::cli::Console console{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
    int code = kinshade::cli::Run(argc, argv, console);
    std::cout.flush();
    return code;
}
