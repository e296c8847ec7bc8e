#include "pages/ReviewRows.h"

#include <algorithm>
#include <unordered_map>

#include "platform/Parallel.h"
#include "ui/CharacterSets.h"
#include "ui/DisplayText.h"
#include "wizard/WizardState.h"

namespace kinshade {

namespace {

// The rows of one range of AllPersons.
struct Part {
    std::vector<TRow> living;
    std::vector<TRow> other;
    // A record whose identifier an earlier record has: (the first one's position, its own).
    std::vector<std::pair<int, size_t>> twins;
};

void BuildPart(const TWizardState& state, size_t begin, size_t end, Part& out) {
    const auto& persons = state.AllPersons;
    // The cautions come in person order: one walk along them marks the rows.
    const auto& cautions = state.Cautions.All();
    auto caution =
        std::lower_bound(cautions.begin(), cautions.end(), begin,
                         [](const auto& entry, size_t position) { return entry.first < position; });
    std::string text;  // one buffer for every row's bytes
    for (size_t i = begin; i < end; ++i) {
        if (!persons.IsLive(i)) {
            continue;
        }
        const std::string& identifier = persons.Key(i);
        TPersData* record = persons.Object(i);
        record->ListIndex = static_cast<int32_t>(i);
        while (caution != cautions.end() && caution->first < i) {
            ++caution;
        }
        const bool cautioned = caution != cautions.end() && caution->first == i;
        if (persons.Repeated(i)) {
            if (int first = persons.IndexOf(identifier); first != static_cast<int>(i)) {
                out.twins.emplace_back(first, i);
            }
        }
        // "%s [%s]": the label, then the identifier in brackets.
        text.assign(record->Name);
        text += " [";
        text += identifier;
        text += ']';
        TRow row{DisplayText(text, state.CharacterSet), record, cautioned};
        (state.LivingPersons.Contains(identifier) ? out.living : out.other)
            .push_back(std::move(row));
    }
}

}  // namespace

TReviewRows BuildReviewRows(const TWizardState& state) {
    // A million records take a while to decode and look up: the processors share them, each
    // reading its own range of the lists, which nobody changes meanwhile.
    const size_t count = state.AllPersons.Slots();
    const int parts = PartsFor(count);
    std::vector<Part> built(static_cast<size_t>(parts));
    RunParts(count, parts, [&](int part, size_t begin, size_t end) {
        BuildPart(state, begin, end, built[static_cast<size_t>(part)]);
    });

    TReviewRows rows;
    size_t living = 0;
    size_t other = 0;
    for (const Part& part : built) {
        living += part.living.size();
        other += part.other.size();
    }
    rows.Living.reserve(living);
    rows.Other.reserve(other);
    std::unordered_map<int, size_t> sharedAt;  // by the first record's position
    for (Part& part : built) {
        std::move(part.living.begin(), part.living.end(), std::back_inserter(rows.Living));
        std::move(part.other.begin(), part.other.end(), std::back_inserter(rows.Other));
        for (const auto& [first, position] : part.twins) {
            auto [at, added] = sharedAt.try_emplace(first, rows.Shared.size());
            if (added) {
                rows.Shared.push_back({state.AllPersons.Key(position), 1});
            }
            ++rows.Shared[at->second].Records;
        }
    }
    return rows;
}

}  // namespace kinshade
