#include "wizard/PersData.h"

#include "gedcom/DateSortKey.h"

namespace kinshade {

bool TPersData::IsLiving(const TLivingRules& rules) const {
    if (ForcedLiving) {
        return true;
    }
    if (!DeathDate.empty()) {
        return false;
    }
    if (rules.NoDateLive && BirthDate.empty() && FamilyEventDate.empty()) {
        return true;
    }
    // Keys compare as byte strings; the empty text's key sorts below every threshold year.
    return DateSortKey(BirthDate) >= rules.StartDateKey ||
           DateSortKey(FamilyEventDate) >= rules.FamilyDateKey;
}

}  // namespace kinshade
