#include "passes/MentionPass.h"

#include <fmt/format.h>

#include "passes/AnalysisPass.h"
#include "passes/PassCursor.h"
#include "passes/RecordFate.h"
#include "platform/Text.h"

namespace kinshade {

std::string MentionPlace(const Mention& mention) {
    return fmt::format("{} (line {}{})", mention.record, mention.line,
                       mention.oneLine ? "" : ", split between lines");
}

MentionsByPerson IndexByPerson(const std::vector<Mention>& mentions) {
    MentionsByPerson index;
    for (size_t i = 0; i < mentions.size(); ++i) {
        index[mentions[i].person].push_back(i);
    }
    return index;
}

MentionPass::MentionPass(const TPruneOptions& options, const TLivingList& livingPersons,
                         const FamilyList& livingFamilies, const FamilyList& livingOnlyRecords,
                         const MentionFinder& finder, ProgressObserver* progress)
    : options_(options),
      livingPersons_(livingPersons),
      livingFamilies_(livingFamilies),
      livingOnlyRecords_(livingOnlyRecords),
      finder_(finder),
      progress_(progress),
      note_(finder, false) {}

void MentionPass::Run(TReadGed& input, std::vector<Mention>& mentions) {
    PassCursor cursor(input, progress_, "Finding names in notes");
    cursor.Advance();
    while (cursor.More()) {
        ReadRecord(cursor, mentions);
    }
}

bool MentionPass::Publishes(const TReadGed& reader) const {
    if (FateOf(reader, options_, livingPersons_, livingFamilies_, livingOnlyRecords_) !=
        RecordFate::Written) {
        return false;
    }
    // A living person's record the output keeps is masked: none of its texts stays.
    return !TagIs(reader.Tag(), "INDI") || !livingPersons_.Contains(reader.XRef());
}

void MentionPass::ReadRecord(PassCursor& cursor, std::vector<Mention>& mentions) {
    const TReadGed& reader = cursor.Reader();
    bool published = Publishes(reader);
    const bool family = options_.KeepsLiving() && TagIs(reader.Tag(), "FAM");
    record_.assign(reader.XRef().empty() ? reader.Tag() : reader.XRef());
    pending_.clear();
    const auto ended = [this] { EndText(); };
    do {
        if (!published) {
            cursor.Advance();
            continue;
        }
        if (family && reader.Level() == 1 && IsSpouseTag(reader.Tag())) {
            // Masked for a living spouse: only its member pointers stay.
            std::string spouse = StripChar('@', reader.Value());
            published = spouse.empty() || !livingPersons_.Contains(spouse);
        }
        note_.Take(reader.Level(), reader.Tag(), reader.Value(), reader.XRef(),
                   static_cast<uint32_t>(reader.LineNumber()), ended);
        cursor.Advance();
    } while (cursor.InRecord());
    if (note_.Open()) {
        EndText();
    }
    if (published) {
        mentions.insert(mentions.end(), std::make_move_iterator(pending_.begin()),
                        std::make_move_iterator(pending_.end()));
    }
}

void MentionPass::EndText() {
    for (const NoteText::Mention& mention : note_.Close()) {
        const uint32_t line = note_.LineAt(mention.line).number;
        for (uint32_t person : finder_.PeopleOf(mention.found)) {
            pending_.push_back(Mention{person, mention.written, record_, line, mention.oneLine});
        }
    }
}

}  // namespace kinshade
