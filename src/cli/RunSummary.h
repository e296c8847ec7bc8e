#pragma once

#include <string>

#include "job/Analysis.h"
#include "passes/FileReplacement.h"
#include "passes/PersonLists.h"

namespace kinshade::cli {

// How many people the living list leaves published though there are signs that they may be alive.
size_t PublishedMayBeLiving(const Analysis& state, const TLivingList& living);

// What analyse --summary prints: the counts alone, one "NAME COUNT" line each (living,
// published, may be living, warnings).
std::string AnalyseSummary(const Analysis& state);

// The one line prune says on standard error after it has written: how many living people it
// masked or removed, how many it published and how many of those may be living, the records left
// out, where the output went and where the original is. outputPath "-": standard output.
std::string PruneSummary(const Analysis& state, const TLivingList& living,
                         const OutputCounts& counts, const std::string& outputPath,
                         const std::string& backupPath);

}  // namespace kinshade::cli
