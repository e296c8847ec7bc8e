#pragma once

#include <cstdint>
#include <string>

namespace kinshade {

// What the living test needs of the options, with the threshold keys computed once per pass.
struct TLivingRules {
    bool NoDateLive = false;
    std::string StartDateKey;   // DateSortKey(StartDate)
    std::string FamilyDateKey;  // DateSortKey(FamilyDate)
};

// The digest of one individual record.
class TPersData {
public:
    TPersData(std::string birthDate, std::string deathDate, std::string name, bool forcedLiving)
        : Name(std::move(name)),
          BirthDate(std::move(birthDate)),
          DeathDate(std::move(deathDate)),
          ForcedLiving(forcedLiving) {}

    // Whether the individual counts as living under the rules.
    bool IsLiving(const TLivingRules& rules) const;

    std::string Name;  // after the analysis pass: the list label
    std::string BirthDate;
    std::string DeathDate;
    std::string FamilyEventDate;
    int32_t ListIndex = 0;  // position in AllPersons, set by the review page
    bool ForcedLiving = false;
};

}  // namespace kinshade
