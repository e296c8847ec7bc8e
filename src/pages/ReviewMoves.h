#pragma once

#include <string>
#include <vector>

#include "passes/ReasonCodes.h"

namespace kinshade {

class TPersData;

// One person of a move between the review lists, as Undo needs it.
struct MovedPerson {
    TPersData* Record = nullptr;
    bool WasMoved = false;      // moved by hand before this move
    bool EntryChanged = false;  // LivingPersons gained or lost an entry for them
};

// The people that one press of an arrow button (or "Move all who may be living") moved.
struct ReviewMove {
    bool ToLiving = false;
    std::vector<MovedPerson> People;
};

// Where the user put one person, by identifier, so that the move can be made again on a new
// analysis of the same file.
struct KeptMove {
    std::string Identifier;
    std::string Label;      // as the list showed them, for telling the user
    bool ToLiving = false;  // into the living list, else out of it
};

}  // namespace kinshade
