#pragma once

#include <cstdint>
#include <string>

namespace kinshade {

// How the names of living people are written when their records stay in the output. The values
// are those of the settings file; a value outside them (a hand-edited file) drops the names.
enum class NameStyle : int32_t {
    AsIs = 0,      // unchanged
    Initials = 1,  // initials only
    Living = 2,    // "Living - details withheld"
};

// What becomes of the records of living people.
enum class LivingTreatment {
    Remove,  // removed, with every pointer to them and the families made only of them
    Keep,    // kept, with their details masked
};

// The options that steer the analysis and the output.
struct TPruneOptions {
    NameStyle NameAs = NameStyle::AsIs;
    LivingTreatment KeepLive = LivingTreatment::Keep;
    bool NoDateLive = false;
    bool UseNoteFlag = false;
    bool UseInWebField = false;
    std::string StartDate = "1917";
    std::string FamilyDate = "1937";
    // Everyone with a sign of life the rules missed counts as living too.
    bool Cautious = false;
    // Notes, sources and media that only living people refer to are left out as well.
    bool DropLivingOnly = false;
    // A death, burial or cremation record without a date ("1 DEAT Y") counts as a death.
    bool DatelessDeath = false;
    // Living people named in published notes are written there the way their NAME is written.
    bool MaskMentions = false;

    bool KeepsLiving() const { return KeepLive == LivingTreatment::Keep; }
};

}  // namespace kinshade
