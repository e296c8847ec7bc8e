#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "cli/PruneOptionsArgs.h"
#include "job/Analysis.h"

namespace kinshade::cli {

// The reason for one individual's judgement and its cautions, in words:
// "born 12 MAR 1947 (line 120)",
// "below thresholds; may be living: child I7 born 1947 (line 4410); RESN privacy (line 95)".
std::string Explanation(const Analysis& state, uint32_t position);

// The whole analysis as one JSON document (see the README for its fields), written as it goes so
// that memory does not grow with the number of individuals. Text that is not valid UTF-8 is
// written as {"latin1": TEXT}: every byte read as the character of that number, so that no byte
// is lost.
void WriteJson(const Analysis& state, const PruneOptionsArgs& args, std::ostream& out);

}  // namespace kinshade::cli
