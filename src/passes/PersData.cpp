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
    if (!DeathDate.empty() || DiedUndated) {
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
    const ReasonRow& row = RowOf(Reason);
    const EvidenceLine evidence = Evidence(row.listingEvidence);
    std::string text(row.listingWords);
    if (evidence.date.empty() && evidence.line != 0 && !text.empty() && text.back() == ' ') {
        text.pop_back();  // "died (line 12)": a death record without a date
    }
    text += evidence.date;
    if (evidence.line != 0) {
        text += fmt::format(" (line {})", evidence.line);
    }
    return text;
}

TPersData::EvidenceLine TPersData::Evidence(ReasonEvidence which) const {
    switch (which) {
        case ReasonEvidence::Marker:
            return {{}, MarkerLine};
        case ReasonEvidence::Birth:
            return {BirthDate, BirthLine};
        case ReasonEvidence::Death:
            return {DeathDate, DeathLine};
        case ReasonEvidence::Family:
            return {FamilyEventDate, FamilyLine};
        case ReasonEvidence::Compared:
            return BirthDate.empty() ? EvidenceLine{FamilyEventDate, FamilyLine}
                                     : EvidenceLine{BirthDate, BirthLine};
        case ReasonEvidence::None:
            break;
    }
    return {};
}

ReasonCode TPersData::ShownReason() const {
    if (Reason != ReasonCode::Old) {
        return Reason;
    }
    if (!BirthDate.empty()) {
        return ReasonCode::Birth;
    }
    return FamilyEventDate.empty() ? ReasonCode::Undated : ReasonCode::Family;
}

}  // namespace kinshade
