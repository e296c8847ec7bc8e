#pragma once

#include <string>

#include "ui/Dialogs.h"

namespace kinshade {

class TFrame2;
class TWizardState;
struct PruneResult;

// What "&Finish" is about to write, as the lists of the review page now stand: who of those
// published may be living, and how many people the user moved.
WriteSummary SummaryOf(TWizardState& state, const TFrame2& review);

// Where a pass put the files: the file to share as the result names it, the original where it
// now is, and what the output pass counted.
WrittenReport ReportOf(const PruneResult& result, const std::string& original, bool removed);

}  // namespace kinshade
