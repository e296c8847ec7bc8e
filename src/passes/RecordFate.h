#pragma once

#include "gedcom/ReadGed.h"
#include "passes/PersonLists.h"
#include "passes/PruneOptions.h"
#include "platform/KeyFilter.h"

namespace kinshade {

// What the output does with a whole record, decided at its header line.
enum class RecordFate {
    LivingOnly,  // left out: only living people refer to it (with DropLivingOnly)
    Removed,     // a living person's, or a family made only of the living, when they are removed
    Written,     // written: copied, or masked line by line where the living are kept
};

// The fate of the record whose header the reader stands on, from the lists the output pass is
// given. livingTargets, when given, holds every identifier of livingPersons (and, when the living
// are removed, of livingFamilies): most headers are answered from it without a lookup.
RecordFate FateOf(const TReadGed& header, const TPruneOptions& options,
                  const TLivingList& livingPersons, const FamilyList& livingFamilies,
                  const FamilyList& livingOnlyRecords, const KeyFilter* livingTargets = nullptr);

}  // namespace kinshade
