// The review page's moves kept across a new analysis of the same file.
#include <unordered_map>

#include "pages/Frame2.h"
#include "pages/WizardState.h"

namespace kinshade {

std::vector<KeptMove> TFrame2::KeptMoves() const {
    struct Kept {
        KeptMove move;
        bool startedLiving = false;
    };
    std::vector<Kept> kept;
    std::unordered_map<std::string_view, size_t> byIdentifier;
    for (const ReviewMove& move : moves_) {
        for (const MovedPerson& person : move.People) {
            const auto position = static_cast<size_t>(person.Record->ListIndex);
            std::string_view identifier = state_.Analysed().AllPersons().Key(position);
            auto [at, first] = byIdentifier.try_emplace(identifier, kept.size());
            if (first) {
                kept.push_back({{std::string(identifier), person.Record->Name, move.ToLiving},
                                !move.ToLiving});
            } else {
                kept[at->second].move.ToLiving = move.ToLiving;
            }
        }
    }
    std::vector<KeptMove> moves;
    for (Kept& k : kept) {
        if (k.move.ToLiving != k.startedLiving) {
            moves.push_back(std::move(k.move));
        }
    }
    return moves;
}

std::vector<KeptMove> TFrame2::ReapplyMoves(const std::vector<KeptMove>& moves) {
    std::unordered_set<const TPersData*> toLiving;
    std::unordered_set<const TPersData*> toOther;
    std::vector<KeptMove> notMade;
    for (const KeptMove& move : moves) {
        const TPersData* record = state_.Analysed().AllPersons().Find(move.Identifier);
        if (record == nullptr) {
            notMade.push_back(move);
        } else if (state_.Job->LivingPersons().Contains(move.Identifier) != move.ToLiving) {
            (move.ToLiving ? toLiving : toOther).insert(record);
        }
        // (Already where the user put them: the new rules agree.)
    }
    if (!toOther.empty()) {
        MoveRecords(false, toOther, 0);
    }
    if (!toLiving.empty()) {
        MoveRecords(true, toLiving, 0);
    }
    return notMade;
}

}  // namespace kinshade
