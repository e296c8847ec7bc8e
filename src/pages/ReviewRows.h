#pragma once

#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "pages/RowTable.h"
#include "pages/WarningsPanel.h"

namespace kinshade {

class ProgressObserver;
class TextOrder;
class TWizardState;

// The rows of the two review lists as AllPersons and LivingPersons now stand: the table of every
// individual's row and keys, each list's positions in the default order (by the label's name,
// case ignored, in the order's collation; rows of one name by their label's date, then by text),
// and the identifiers that several records share.
struct ReviewRows {
    std::shared_ptr<RowTable> Table;
    std::vector<uint32_t> Living;
    std::vector<uint32_t> Other;
    int LivingCautioned = 0;  // rows with signs of life in each list
    int OtherCautioned = 0;
    std::vector<SharedIdentifier> Shared;
};

// The text of a row: "label [identifier]" ("Smith, John  (1920-) [I1]"), in the file's
// character set.
QString RowText(const TWizardState& state, const ReviewRow& row);
// The name a label begins with, as bytes ("Smith, John " of "Smith, John  (1920-)").
std::string_view LabelName(const TPersData& person);

// Builds the rows of the file under review (state.Job). A record goes to
// the living list when its identifier is in LivingPersons, as the output decides. Of rows of one
// list whose texts are equal without regard to case, one is kept: the first one's text, for the
// last record. Touches no control, so that it may run on the pass's thread; reports to progress
// and stops (Error of the kind Cancelled) when asked.
ReviewRows BuildReviewRows(const TWizardState& state, const TextOrder& order,
                           ProgressObserver* progress);

}  // namespace kinshade
