#include "passes/FamilyPass.h"

#include "passes/AnalysisPass.h"
#include "passes/PassCursor.h"
#include "platform/Text.h"

namespace kinshade {

// Who refers to which record: the records of living individuals, and everyone else.
class FamilyPass::References {
public:
    void Note(std::string_view value, bool fromLiving) {
        std::string target = StripChar('@', value);
        if (target.empty()) {
            return;
        }
        FamilyList& set = fromLiving ? byLiving_ : byOthers_;
        if (!set.Contains(target)) {
            set.Append(std::move(target), nullptr);
        }
    }
    // The records referred to, and only by the living, in the order first referred to.
    void LivingOnly(FamilyList& records) const {
        byLiving_.ForEach([&](std::string_view key, void*) {
            if (!byOthers_.Contains(key)) {
                records.Append(key, nullptr);
            }
        });
    }

private:
    FamilyList byLiving_;
    FamilyList byOthers_;
};

void FamilyPass::Run(TReadGed& input, const TLivingList& livingPersons, FamilyList& livingFamilies,
                     FamilyList& livingOnlyRecords) {
    PassCursor cursor(input, progress_, "Finding what goes with the living");
    References references;
    FamilyMemberIndex members;
    cursor.Advance();
    while (cursor.More()) {
        if (input.Level() == 0 && TagIs(input.Tag(), "FAM")) {
            ReadFamily(cursor, members, references);
            continue;
        }
        // Every pointer of a record counts, at any depth; a living individual's are the ones
        // that go with it.
        const bool living = input.Level() == 0 && TagIs(input.Tag(), "INDI") &&
                            livingPersons.Contains(input.XRef());
        NoteReferences(input, living, references);
        for (cursor.Advance(); cursor.InRecord(); cursor.Advance()) {
            NoteReferences(input, living, references);
        }
    }
    if (wanted_.livingFamilies) {
        members.LivingFamilies(livingPersons, livingFamilies);
    }
    if (wanted_.livingOnlyRecords) {
        references.LivingOnly(livingOnlyRecords);
    }
}

void FamilyPass::NoteReferences(const TReadGed& line, bool fromLiving,
                                References& references) const {
    if (wanted_.livingOnlyRecords) {
        references.Note(line.Value(), fromLiving);
    }
}

void FamilyPass::ReadFamily(PassCursor& cursor, FamilyMemberIndex& members,
                            References& references) const {
    const TReadGed& reader = cursor.Reader();
    if (wanted_.livingFamilies) {
        members.BeginFamily(reader.XRef());
    }
    NoteReferences(reader, false, references);
    cursor.Advance();
    while (cursor.InRecord()) {
        if (wanted_.livingFamilies && reader.Level() == 1 &&
            (IsSpouseTag(reader.Tag()) || TagIs(reader.Tag(), "CHIL"))) {
            std::string member = StripChar('@', reader.Value());
            if (!member.empty()) {
                members.Member(member);
            }
        }
        NoteReferences(reader, false, references);
        cursor.Advance();
    }
}

}  // namespace kinshade
