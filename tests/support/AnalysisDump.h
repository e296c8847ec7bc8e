#pragma once

#include <string>

#include "passes/PruneOptions.h"

namespace kinshade::test {

// One analysis of bytes made twice: by one pass reading them whole, and in parts cut at record
// headers (each part read on a thread of its own, then joined). Each is written out as text,
// everything the analysis keeps (every digest with its lines, the living, the cautions, the
// reader's warnings, the families' members, the records' places and names, the fingerprint), so
// that two that differ show where.
struct WholeAndParts {
    std::string whole;  // "error: ..." when the whole read fails
    std::string parts;  // empty when the parts were not joined (the whole read then counts)
    size_t partCount = 0;
};

// parts: how many parts to aim at; minPartBytes: the smallest part.
WholeAndParts AnalyseWholeAndInParts(const std::string& bytes, const TPruneOptions& options,
                                     int parts, uint64_t minPartBytes);

}  // namespace kinshade::test
