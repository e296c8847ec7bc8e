#include "passes/PersData.h"

#include "gedcom/DateSortKey.h"

namespace kinshade {

const std::string& TLivingRules::StartDateKey() {
    if (!startDateKey_) {
        startDateKey_ = DateSortKey(startDate_);
    }
    return *startDateKey_;
}

const std::string& TLivingRules::FamilyDateKey() {
    if (!familyDateKey_) {
        familyDateKey_ = DateSortKey(familyDate_);
    }
    return *familyDateKey_;
}

bool TPersData::IsLiving(TLivingRules& rules) const {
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
    if (DateSortKey(BirthDate) >= rules.StartDateKey()) {
        return true;
    }
    return DateSortKey(FamilyEventDate) >= rules.FamilyDateKey();
}

}  // namespace kinshade
