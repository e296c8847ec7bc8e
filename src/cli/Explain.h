#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "cli/PruneOptionsArgs.h"
#include "job/Analysis.h"
#include "passes/MentionPass.h"

namespace kinshade::cli {

// A field of the listing with the bytes that would split it escaped (a name can hold a TAB, or a
// CR from a joined line): backslash, TAB, LF and CR become \\, \t, \n and \r.
void AppendField(std::string& out, std::string_view field);

// The reason for one individual's judgement and its cautions, in words:
// "born 12 MAR 1947 (line 120)",
// "below thresholds; may be living: child I7 born 1947 (line 4410); RESN privacy (line 95)".
std::string Explanation(const Analysis& state, uint32_t position);
// The same, with "; named in published notes: I1 (line 7), N1 (line 23)" for a person they name.
std::string Explanation(const Analysis& state, uint32_t position, const MentionsByPerson& index,
                        const std::vector<Mention>& mentions);

// The section after the listing: a heading and a line for each mention (person, the name as the
// note writes it, record, line), fields escaped as the listing's are; nothing without mentions.
std::string MentionSection(const Analysis& state, const std::vector<Mention>& mentions);

// The whole analysis as one JSON document (see the README for its fields), written as it goes so
// that memory does not grow with the number of individuals. Text that is not valid UTF-8 is
// written as {"latin1": TEXT}: every byte read as the character of that number, so that no byte
// is lost.
// mentions is null when they could not be looked for (an input read from standard input, which
// cannot be read again): "mentions" is then null.
void WriteJson(const Analysis& state, const PruneOptionsArgs& args,
               const std::vector<Mention>* mentions, std::ostream& out);

}  // namespace kinshade::cli
