#include "passes/FamilyPass.h"

#include "passes/AnalysisPass.h"
#include "passes/PassCursor.h"
#include "platform/Text.h"

namespace kinshade {

void FamilyPass::Run(TReadGed& input, const TLivingList& livingPersons,
                     TFamilyList& livingFamilies) {
    TPassCursor cursor(input, progress_, "Finding families of living people");
    cursor.Advance();
    while (cursor.More()) {
        if (input.Level() == 0 && TagIs(input.Tag(), "FAM")) {
            TestFamily(cursor, livingPersons, livingFamilies);
        } else {
            cursor.Advance();
        }
    }
}

void FamilyPass::TestFamily(TPassCursor& cursor, const TLivingList& livingPersons,
                            TFamilyList& livingFamilies) {
    const TReadGed& reader = cursor.Reader();
    std::string key(reader.XRef());
    int outsiders = 0;

    cursor.Advance();
    while (cursor.InRecord()) {
        if (reader.Level() == 1 && (IsSpouseTag(reader.Tag()) || TagIs(reader.Tag(), "CHIL"))) {
            std::string member = StripChar('@', reader.Value());
            if (!member.empty() && !livingPersons.Contains(member)) {
                ++outsiders;
            }
        }
        cursor.Advance();
    }
    if (outsiders == 0) {
        livingFamilies.Append(std::move(key), nullptr);
    }
}

}  // namespace kinshade
