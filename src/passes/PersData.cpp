#include "passes/PersData.h"

#include <fmt/format.h>

#include "gedcom/DateSortKey.h"

namespace kinshade {

const std::string& LivingRules::StartDateKey() {
    if (!startDateKey_) {
        startDateKey_ = DateSortKey(startDate_);
    }
    return *startDateKey_;
}

const std::string& LivingRules::FamilyDateKey() {
    if (!familyDateKey_) {
        familyDateKey_ = DateSortKey(familyDate_);
    }
    return *familyDateKey_;
}

bool TPersData::IsLiving(LivingRules& rules) const {
    return IsLivingReason(Judge(rules));
}

bool TPersData::IsLivingReason(ReasonCode reason) {
    return reason == ReasonCode::MarkerNote || reason == ReasonCode::MarkerInWeb ||
           reason == ReasonCode::Undated || reason == ReasonCode::Birth ||
           reason == ReasonCode::Family || reason == ReasonCode::Caution;
}

ReasonCode TPersData::Judge(LivingRules& rules) const {
    if (ForcedLiving) {
        return Marker == ReasonCode::MarkerInWeb ? ReasonCode::MarkerInWeb : ReasonCode::MarkerNote;
    }
    if (!DeathDate.empty()) {
        return ReasonCode::Death;
    }
    if (rules.NoDateLive && BirthDate.empty() && FamilyEventDate.empty()) {
        return ReasonCode::Undated;
    }
    // Keys compare as byte strings; the empty text's key sorts below every threshold year.
    if (DateSortKey(BirthDate) >= rules.StartDateKey()) {
        return ReasonCode::Birth;
    }
    if (DateSortKey(FamilyEventDate) >= rules.FamilyDateKey()) {
        return ReasonCode::Family;
    }
    return ReasonCode::Old;
}

std::string TPersData::ReasonText() const {
    auto at = [](uint32_t line) {
        return line == 0 ? std::string() : fmt::format(" (line {})", line);
    };
    switch (Reason) {
        case ReasonCode::MarkerNote:
            return "!ALIVE note" + at(MarkerLine);
        case ReasonCode::MarkerInWeb:
            return "INWE field" + at(MarkerLine);
        case ReasonCode::Death:
            return fmt::format("died {}{}", DeathDate, at(DeathLine));
        case ReasonCode::Undated:
            return "undated";
        case ReasonCode::Birth:
            return fmt::format("born {}{}", BirthDate, at(BirthLine));
        case ReasonCode::Family:
            return fmt::format("married or divorced {}{}", FamilyEventDate, at(FamilyLine));
        case ReasonCode::Old:
            return "below thresholds";
        case ReasonCode::Caution:
            return "caution";
        case ReasonCode::Moved:
            return "moved";
        case ReasonCode::None:
            break;
    }
    return {};
}

}  // namespace kinshade
