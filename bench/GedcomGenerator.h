#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace kinshade::bench {

// Writes a seeded, realistic GEDCOM file: interleaved individual and family records, names with
// GIVN/SURN, births, christenings, deaths and burials with dates of every form the date key reads,
// places, sources with citations, notes with CONT/CONC. About 700 bytes and 25 lines per
// individual; about a fifth of the individuals count as living under the default options. The same
// count and seed always give the same bytes.
struct GeneratorOptions {
    uint64_t individuals = 1000;
    uint64_t seed = 1;
};

// Writes to an open stream; raises std::runtime_error when writing fails.
void GenerateGedcom(const GeneratorOptions& options, std::FILE* out);

// Writes to a file (created or emptied); raises std::runtime_error on failure.
void GenerateGedcomFile(const GeneratorOptions& options, const std::string& path);

}  // namespace kinshade::bench
