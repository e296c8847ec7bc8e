#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "passes/ReasonCodes.h"
#include "platform/CompactText.h"

namespace kinshade {

// What the living test needs of the options. The threshold keys are computed the first time a
// test compares with them, so that a threshold no test reaches is never read as a date.
class LivingRules {
public:
    LivingRules(bool noDateLive, std::string startDate, std::string familyDate)
        : NoDateLive(noDateLive),
          startDate_(std::move(startDate)),
          familyDate_(std::move(familyDate)) {}

    const std::string& StartDateKey();   // DateSortKey(StartDate)
    const std::string& FamilyDateKey();  // DateSortKey(FamilyDate)

    bool NoDateLive;

private:
    std::string startDate_;
    std::string familyDate_;
    std::optional<std::string> startDateKey_;
    std::optional<std::string> familyDateKey_;
};

// The digest of one individual record.
class TPersData {
public:
    TPersData(std::string birthDate, std::string deathDate, std::string name, bool forcedLiving)
        : Name(std::move(name)),
          BirthDate(std::move(birthDate)),
          DeathDate(std::move(deathDate)),
          ForcedLiving(forcedLiving) {}

    // Whether the individual counts as living under the rules. A date is keyed only in the step
    // that compares it.
    bool IsLiving(LivingRules& rules) const;
    // The step of the living test that decides: a marker, Death, Undated, Birth, Family or Old.
    ReasonCode Judge(LivingRules& rules) const;
    // Whether a reason makes the individual living.
    static bool IsLivingReason(ReasonCode reason);
    // The reason in words: "born 12 MAR 1947 (line 120)", "below thresholds", ...
    std::string ReasonText() const;
    // A date of the evidence with its line (0 for none); a marker has a line only.
    struct EvidenceLine {
        std::string_view date;
        uint32_t line = 0;
    };
    EvidenceLine Evidence(ReasonEvidence which) const;
    // The reason as the review page words it: below the thresholds, the date compared decides
    // (Birth, else Family, else Undated for no date at all).
    ReasonCode ShownReason() const;

    // Compact texts: there is a digest for every individual of the file.
    CompactText Name;  // after the analysis pass: the list label
    CompactText BirthDate;
    CompactText DeathDate;
    CompactText FamilyEventDate;
    int32_t ListIndex = 0;  // position in AllPersons, set by the analysis
    bool ForcedLiving = false;
    // A death record without a date (DeathLine its line) counts as a death: the option says so.
    bool DiedUndated = false;
    // The evidence: the lines (from 1; 0 for none) of the marker and of the dates the rules use.
    ReasonCode Marker = ReasonCode::None;  // which marker, when ForcedLiving
    ReasonCode Reason = ReasonCode::None;  // what decided, after the analysis
    uint32_t MarkerLine = 0;
    uint32_t BirthLine = 0;
    uint32_t DeathLine = 0;
    uint32_t FamilyLine = 0;
};

}  // namespace kinshade
