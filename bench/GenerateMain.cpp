// kinshade-gen COUNT SEED OUTPUT: writes a realistic GEDCOM file of COUNT individuals.
#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>

#include "GedcomGenerator.h"

namespace {

// True only if the whole text is a number that fits: "12x" stops at the x, and an empty text, a
// minus sign or an overflow reports an error.
bool ParseNumber(std::string_view text, uint64_t& number) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    kinshade::bench::GeneratorOptions options;
    // Arguments are checked before the output is opened, so a wrong call leaves an existing file
    // untouched.
    if (argc != 4 || !ParseNumber(argv[1], options.individuals) ||
        !ParseNumber(argv[2], options.seed)) {
        std::fprintf(stderr, "usage: kinshade-gen INDIVIDUALS SEED OUTPUT\n");
        return 2;
    }
    try {
        kinshade::bench::GenerateGedcomFile(options, argv[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kinshade-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
