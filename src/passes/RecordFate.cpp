#include "passes/RecordFate.h"

#include "platform/Text.h"

namespace kinshade {

RecordFate FateOf(const TReadGed& header, const TPruneOptions& options,
                  const TLivingList& livingPersons, const FamilyList& livingFamilies,
                  const FamilyList& livingOnlyRecords, const KeyFilter* livingTargets) {
    std::string_view tag = header.Tag();
    if (livingOnlyRecords.Count() != 0 && !TagIs(tag, "INDI") && !TagIs(tag, "FAM") &&
        header.Level() == 0 && livingOnlyRecords.Contains(header.XRef())) {
        return RecordFate::LivingOnly;
    }
    if (options.KeepsLiving() ||
        (livingTargets != nullptr && !livingTargets->MayContain(header.XRef()))) {
        return RecordFate::Written;
    }
    if ((TagIs(tag, "INDI") && livingPersons.Contains(header.XRef())) ||
        (TagIs(tag, "FAM") && livingFamilies.Contains(header.XRef()))) {
        return RecordFate::Removed;
    }
    return RecordFate::Written;
}

}  // namespace kinshade
