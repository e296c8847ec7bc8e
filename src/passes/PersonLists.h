#pragma once

#include "passes/PersData.h"
#include "platform/HashedList.h"

namespace kinshade {

// Every individual of the file under its identifier, in file order; owns the digests.
using PersonList = OwningHashedList<TPersData>;
// The individuals judged living: the same digests, not owned.
using TLivingList = THashedStringList<TPersData>;
// Identifiers of the families made only of living members.
using FamilyList = KeyList;

}  // namespace kinshade
