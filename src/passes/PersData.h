#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kinshade {

// What the living test needs of the options. The threshold keys are computed the first time a
// test compares with them, so that a threshold no test reaches is never read as a date.
class TLivingRules {
public:
    TLivingRules(bool noDateLive, std::string startDate, std::string familyDate)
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
    bool IsLiving(TLivingRules& rules) const;

    std::string Name;  // after the analysis pass: the list label
    std::string BirthDate;
    std::string DeathDate;
    std::string FamilyEventDate;
    int32_t ListIndex = 0;  // position in AllPersons, set by the review page
    bool ForcedLiving = false;
};

}  // namespace kinshade
