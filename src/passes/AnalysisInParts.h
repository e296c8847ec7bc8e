#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gedcom/ReadWarning.h"
#include "passes/AnalysedInput.h"
#include "passes/AnalysisPass.h"
#include "platform/InputSource.h"

namespace kinshade {

// What reading a file in parts gave beside the lists: what a whole reader tells of its input.
struct PartsRead {
    AnalysedInput input;
    std::vector<uint64_t> blocks;  // the fingerprints of the file's blocks
    std::string characterSet;
    std::vector<ReadWarning> warnings;  // the first ones, in file order
    size_t warningCount = 0;
};

// The analysis pass over whole, its parts (between bounds, from RecordBoundaries) digested at the
// same time, each on a thread of its own, and joined in file order: the same lists as
// AnalysisPass::Run fills reading it whole. Progress goes to progress as for one pass; a cancel
// raises the Cancelled error. Nothing when the parts do not make the same analysis as the whole
// file (a UTF-16 file, an identifier in two parts) or one of them fails: the caller then reads
// the file whole, and reports its failure as a whole read does. The lists must be empty, and are
// to be emptied after nothing. members and extras are kept when not null, as by AnalysisPass.
std::optional<PartsRead> AnalyseInParts(const std::shared_ptr<const PartedInput>& whole,
                                        const std::vector<uint64_t>& bounds,
                                        const TPruneOptions& options, ProgressObserver* progress,
                                        PersonList& allPersons, TLivingList& livingPersons,
                                        CautionList& cautions, FamilyMemberIndex* members,
                                        RecordExtras* extras);

}  // namespace kinshade
