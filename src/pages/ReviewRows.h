#pragma once

#include <vector>

#include "pages/RowList.h"
#include "pages/WarningsPanel.h"

namespace kinshade {

class TWizardState;

// The rows of the two review lists as AllPersons and LivingPersons now stand, in file order, and
// the identifiers that several records share.
struct TReviewRows {
    std::vector<TRow> Living;
    std::vector<TRow> Other;
    std::vector<TSharedIdentifier> Shared;
};

// Builds the rows, telling each record its position in AllPersons (ListIndex). A record goes to
// the living list when its identifier is in LivingPersons, as the output decides.
TReviewRows BuildReviewRows(const TWizardState& state);

}  // namespace kinshade
