#include "pages/ReviewRows.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <unordered_map>

#include "pages/RowColumns.h"
#include "pages/RowSearch.h"
#include "pages/TextOrder.h"
#include "pages/WizardState.h"
#include "platform/Error.h"
#include "platform/Parallel.h"
#include "platform/Text.h"
#include "ui/CharacterSets.h"

namespace kinshade {

namespace {

enum ListOf : uint8_t { kNowhere, kLivingList, kOtherList };

// The bytes at the end of a label that hold its dates: " (1920-1990)", " (m/d 1950-)".
size_t LabelDatesSize(const TPersData& person) {
    std::string_view date = person.BirthDate.empty() ? person.FamilyEventDate : person.BirthDate;
    if (date.empty()) {
        return 0;
    }
    const size_t opening = person.BirthDate.empty() ? sizeof(" (m/d ") - 1 : sizeof(" (") - 1;
    return std::min(person.Name.size(), opening + date.size() + 1 + person.DeathDate.size() + 1);
}

// What one range of AllPersons gives besides the table's rows.
struct Part {
    // A record whose identifier an earlier record has: (the first one's position, its own).
    std::vector<std::pair<int, size_t>> twins;
    std::vector<std::pair<uint32_t, std::string>> longIdentifiers;
};

struct Building {
    const TWizardState& state;
    RowTable& table;
    RowIndex& index;
    std::vector<uint8_t>& lists;
    std::vector<uint64_t>& labelDates;  // the date each label shows, for rows of one name
    std::vector<uint64_t>& nameHashes;  // of each label's name, for finding rows of one name
};

// Text the search looks in, from the file's bytes: plain ASCII needs no decoding.
void AppendWords(std::string& out, std::string_view bytes, const std::string& characterSet) {
    if (IsAscii(bytes)) {
        AppendFoldedAscii(out, bytes);
    } else {
        AppendFolded(out, DisplayText(bytes, characterSet));
    }
}

// The search's text of the rows of one range of AllPersons.
void MakeWordsPart(const TWizardState& state, size_t begin, size_t end, PackedTexts& out) {
    const auto& persons = state.Analysed().AllPersons();
    const std::string& characterSet = state.Analysed().CharacterSet();
    out.Reserve(end - begin, (end - begin) * 48);
    std::string words;
    for (size_t i = begin; i < end; ++i) {
        words.clear();
        if (persons.IsLive(i)) {
            // The name as a reader writes it (where the analysis kept it), the label's dates and
            // the identifier.
            const TPersData& person = *persons.Object(i);
            const std::string_view name = LabelName(person);
            const std::string_view readable = state.Analysed().ReadableName(i);
            AppendWords(words, readable.empty() ? name : readable, characterSet);
            AppendWords(words, std::string_view(person.Name).substr(name.size()), characterSet);
            words += " [";
            AppendWords(words, persons.Key(i), characterSet);
            words += ']';
        }
        out.Add(words);
    }
}

void BuildPart(Building& b, size_t begin, size_t end, Part& out) {
    const auto& persons = b.state.Analysed().AllPersons();
    // The cautions come in person order: one walk along them marks the rows.
    const auto& cautions = b.state.Analysed().Cautions().All();
    auto caution =
        std::lower_bound(cautions.begin(), cautions.end(), begin,
                         [](const auto& entry, size_t position) { return entry.first < position; });
    for (size_t i = begin; i < end; ++i) {
        if (!persons.IsLive(i)) {
            continue;
        }
        std::string_view identifier = persons.Key(i);
        TPersData* record = persons.Object(i);
        while (caution != cautions.end() && caution->first < i) {
            ++caution;
        }
        b.lists[i] = kOtherList;
        if (persons.Repeated(i)) {
            if (int first = persons.IndexOf(identifier); first != static_cast<int>(i)) {
                out.twins.emplace_back(first, i);
            }
            // Records that share an identifier share its living entry.
            if (b.state.Job->LivingPersons().Contains(identifier)) {
                b.lists[i] = kLivingList;
            }
        }
        ReviewRow& row = b.table.Rows[i];
        row.Record = record;
        row.TextFrom = static_cast<uint32_t>(i);
        row.Cautioned = caution != cautions.end() && caution->first == i;

        const std::string_view name = LabelName(*record);
        b.nameHashes[i] = std::hash<std::string_view>()(name) ^ name.size();
        RowKeys& keys = b.index.Keys[i];
        keys.Born = PackedDateKey(record->BirthDate);
        keys.Died = PackedDateKey(record->DeathDate);
        keys.Group = GroupOf(*record);
        // The family date counts where the label or the reason shows it.
        const uint64_t family = record->BirthDate.empty() || keys.Group == ReasonGroup::Married
                                    ? PackedDateKey(record->FamilyEventDate)
                                    : kNoDate;
        switch (keys.Group) {
            case ReasonGroup::Born:
                keys.ReasonDate = keys.Born;
                break;
            case ReasonGroup::Died:
                keys.ReasonDate = keys.Died;
                break;
            case ReasonGroup::Married:
                keys.ReasonDate = family;
                break;
            default:
                break;
        }
        b.labelDates[i] = record->BirthDate.empty() ? family : keys.Born;
        if (!SetIdentifierKeys(identifier, keys)) {
            out.longIdentifiers.emplace_back(static_cast<uint32_t>(i), identifier);
        }
    }
}

void CheckCancel(const BusyScope& busy) {
    if (busy.CancelRequested()) {
        throw Error(Error::Kind::Cancelled, "Cancelled");
    }
}

// Compares two rows' texts without regard to case, decoding only where they are not ASCII.
int CompareTexts(const TWizardState& state, const ReviewRow& a, const ReviewRow& b) {
    const TPersData& first = *state.Analysed().AllPersons().Object(a.TextFrom);
    const TPersData& second = *state.Analysed().AllPersons().Object(b.TextFrom);
    std::string_view firstKey = state.Analysed().AllPersons().Key(a.TextFrom);
    std::string_view secondKey = state.Analysed().AllPersons().Key(b.TextFrom);
    if (IsAscii(first.Name) && IsAscii(second.Name) && IsAscii(firstKey) && IsAscii(secondKey)) {
        // The labels' bytes, then " [" and the identifiers', as the texts have them.
        auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        };
        const std::string_view parts[2][3] = {{first.Name, " [", firstKey},
                                              {second.Name, " [", secondKey}};
        size_t part[2] = {0, 0};
        size_t at[2] = {0, 0};
        for (;;) {
            for (int side = 0; side < 2; ++side) {
                while (part[side] < 3 && at[side] == parts[side][part[side]].size()) {
                    ++part[side];
                    at[side] = 0;
                }
            }
            if (part[0] == 3 || part[1] == 3) {
                return part[0] == 3 ? (part[1] == 3 ? 0 : -1) : 1;
            }
            const char x = lower(parts[0][part[0]][at[0]++]);
            const char y = lower(parts[1][part[1]][at[1]++]);
            if (x != y) {
                return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
            }
        }
    }
    return RowText(state, a).compare(RowText(state, b), Qt::CaseInsensitive);
}

// The positions of the live rows in the default order, each with its rank in it.
std::vector<uint32_t> DefaultOrder(const TWizardState& state, const TextOrder& textOrder,
                                   const RowTable& table, RowIndex& index,
                                   const std::vector<uint8_t>& lists,
                                   const std::vector<uint64_t>& labelDates,
                                   const std::vector<uint64_t>& nameHashes) {
    // Rows of one name are found first, by the name's hash: the collator then orders each name
    // once, where a family's many rows would have it compare one name over and over.
    std::vector<std::pair<uint64_t, uint32_t>> byHash;
    byHash.reserve(lists.size());
    for (uint32_t i = 0; i < lists.size(); ++i) {
        if (lists[i] != kNowhere) {
            byHash.emplace_back(nameHashes[i], i);
        }
    }
    SortInParts(byHash, std::less<>());
    std::vector<uint32_t> groupOf(lists.size());
    std::vector<QString> names;  // of each group
    for (size_t k = 0; k < byHash.size(); ++k) {
        const uint32_t position = byHash[k].second;
        if (k == 0 || byHash[k - 1].first != byHash[k].first) {
            names.push_back(DisplayText(LabelName(*table.Rows[position].Record),
                                        state.Analysed().CharacterSet()));
        }
        groupOf[position] = static_cast<uint32_t>(names.size() - 1);
    }
    std::vector<bool> distinct;
    const std::vector<uint32_t> byName = textOrder.Sorted(
        static_cast<uint32_t>(names.size()), [&](uint32_t k) { return QStringView(names[k]); },
        &distinct);
    // Names equal without regard to case share a rank.
    std::vector<uint32_t> nameRank(names.size());
    uint32_t rank = 0;
    for (size_t k = 0; k < byName.size(); ++k) {
        if (k == 0 || distinct[k] ||
            names[byName[k - 1]].compare(names[byName[k]], Qt::CaseInsensitive) != 0) {
            ++rank;
        }
        nameRank[byName[k]] = rank;
    }
    std::vector<QString>().swap(names);

    // Rows of one name (case ignored) by the date of their label, not by its text ("1 DEC 2002"
    // would come before "10 FEB 1946"), then by the date of death and the identifier; the text
    // decides only where all these are alike, so that texts equal but for case come together.
    struct Row {
        uint32_t name;
        uint32_t position;
        uint64_t date;
        uint64_t died;
        uint64_t idLetters;
        uint64_t idNumber;
        bool operator==(const Row& other) const {
            return name == other.name && date == other.date && died == other.died &&
                   idLetters == other.idLetters && idNumber == other.idNumber;
        }
    };
    std::vector<Row> rows(byHash.size());
    RunParts(rows.size(), PartsFor(rows.size()), [&](int, size_t begin, size_t end) {
        for (size_t k = begin; k < end; ++k) {
            const uint32_t position = byHash[k].second;
            const RowKeys& keys = index.Keys[position];
            rows[k] = {nameRank[groupOf[position]],
                       position,
                       labelDates[position],
                       keys.Died,
                       keys.IdLetters,
                       keys.IdNumber};
        }
    });
    std::vector<std::pair<uint64_t, uint32_t>>().swap(byHash);
    auto compareTexts = [&](const Row& a, const Row& b) {
        return CompareTexts(state, table.Rows[a.position], table.Rows[b.position]);
    };
    SortInParts(rows, [&](const Row& a, const Row& b) {
        if (!(a == b)) {
            return std::tie(a.name, a.date, a.died, a.idLetters, a.idNumber) <
                   std::tie(b.name, b.date, b.died, b.idLetters, b.idNumber);
        }
        const int text = compareTexts(a, b);
        return text != 0 ? text < 0 : a.position < b.position;
    });
    std::vector<uint32_t> order;
    order.reserve(rows.size());
    rank = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const Row& row = rows[k];
        const bool alike = k > 0 && rows[k - 1] == row && compareTexts(rows[k - 1], row) == 0;
        rank += alike ? 0 : 1;
        index.Keys[row.position].Rank = rank;
        order.push_back(row.position);
    }
    return order;
}

}  // namespace

void RowIndex::MakeWords() const {
    std::call_once(wordsMade_, [this] {
        const size_t count = Keys.size();
        const int parts = PartsFor(count);
        std::vector<PackedTexts> made(static_cast<size_t>(parts));
        RunParts(count, parts, [&](int part, size_t begin, size_t end) {
            MakeWordsPart(*State, begin, end, made[static_cast<size_t>(part)]);
            if (part == 0) {
                for (int each = 0; each < parts; ++each) {
                    partStarts_.push_back(static_cast<uint32_t>(count * static_cast<size_t>(each) /
                                                                static_cast<size_t>(parts)));
                }
            }
        });
        wordParts_ = std::move(made);
    });
}

std::string_view LabelName(const TPersData& person) {
    return std::string_view(person.Name).substr(0, person.Name.size() - LabelDatesSize(person));
}

QString RowText(const TWizardState& state, const ReviewRow& row) {
    std::string text = state.Analysed().AllPersons().Object(row.TextFrom)->Name;
    text += " [";
    text += state.Analysed().AllPersons().Key(row.TextFrom);
    text += ']';
    return DisplayText(text, state.Analysed().CharacterSet());
}

ReviewRows BuildReviewRows(const TWizardState& state, const TextOrder& textOrder,
                           ProgressObserver* progress) {
    BusyScope busy(progress, "Listing the people", 100);
    const size_t count = state.Analysed().AllPersons().Slots();
    auto table = std::make_shared<RowTable>();
    auto index = std::make_shared<RowIndex>();
    table->Rows.resize(count);
    table->Moved.assign(count, 0);
    index->Keys.resize(count);
    std::vector<uint8_t> lists(count, kNowhere);
    std::vector<uint64_t> labelDates(count, kNoDate);
    std::vector<uint64_t> nameHashes(count);

    // A million records take a while to key and look up: the processors share them, each
    // reading its own range of the lists, which nobody changes meanwhile.
    const int parts = PartsFor(count);
    std::vector<Part> built(static_cast<size_t>(parts));
    Building building{state, *table, *index, lists, labelDates, nameHashes};
    RunParts(count, parts, [&](int part, size_t begin, size_t end) {
        BuildPart(building, begin, end, built[static_cast<size_t>(part)]);
    });
    // The living list's own records, found from it rather than by looking each record up in it.
    state.Job->LivingPersons().ForEach([&lists](std::string_view, const TPersData* person) {
        if (person != nullptr && static_cast<size_t>(person->ListIndex) < lists.size() &&
            lists[static_cast<size_t>(person->ListIndex)] != kNowhere) {
            lists[static_cast<size_t>(person->ListIndex)] = kLivingList;
        }
    });
    busy.Advance(50);
    CheckCancel(busy);

    ReviewRows rows;
    std::unordered_map<int, size_t> sharedAt;  // by the first record's position
    for (Part& part : built) {
        for (auto& [position, identifier] : part.longIdentifiers) {
            index->LongIdentifiers.emplace(position, std::move(identifier));
        }
        for (const auto& [first, position] : part.twins) {
            auto [at, added] = sharedAt.try_emplace(first, rows.Shared.size());
            if (added) {
                rows.Shared.push_back({state.Analysed().AllPersons().Key(position), 1});
            }
            ++rows.Shared[at->second].Records;
        }
    }

    const std::vector<uint32_t> order =
        DefaultOrder(state, textOrder, *table, *index, lists, labelDates, nameHashes);
    busy.Advance(90);
    CheckCancel(busy);
    for (uint32_t position : order) {
        const bool living = lists[position] == kLivingList;
        std::vector<uint32_t>& list = living ? rows.Living : rows.Other;
        int& cautioned = living ? rows.LivingCautioned : rows.OtherCautioned;
        ReviewRow& row = table->Rows[position];
        if (!list.empty() && index->Keys[list.back()].Rank == index->Keys[position].Rank) {
            // Texts equal without regard to case make one row: the first text, the last record.
            const ReviewRow& first = table->Rows[list.back()];
            cautioned -= first.Cautioned ? 1 : 0;
            row.TextFrom = first.TextFrom;
            list.back() = position;
        } else {
            list.push_back(position);
        }
        cautioned += row.Cautioned ? 1 : 0;
    }
    index->State = &state;
    table->Index = std::move(index);
    rows.Table = std::move(table);
    busy.Advance(100);
    return rows;
}

}  // namespace kinshade
