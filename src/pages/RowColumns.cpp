#include "pages/RowColumns.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <tuple>

#include "gedcom/DateSortKey.h"
#include "pages/RowList.h"
#include "platform/Error.h"
#include "ui/DisplayText.h"

namespace kinshade {

namespace {

// Sorts behind every date: reasons that name none come after those that do.
constexpr std::string_view kNoDateKey = "~";

std::string DateKey(const std::string& date) {
    if (date.empty()) {
        return std::string(kNoDateKey);
    }
    try {
        return DateSortKey(date);
    } catch (const Error&) {
        return std::string(kUnreadableDateKey);
    }
}

// A date key's bytes as two numbers in the same order (keys are a dozen bytes at most): sorting
// them moves and compares far less than sorting the texts.
std::pair<uint64_t, uint64_t> Packed(const std::string& key) {
    std::pair<uint64_t, uint64_t> packed{0, 0};
    for (size_t i = 0; i < 16; ++i) {
        const uint64_t byte = i < key.size() ? static_cast<unsigned char>(key[i]) : 0;
        (i < 8 ? packed.first : packed.second) |= byte << (56 - 8 * (i % 8));
    }
    return packed;
}

const std::string& ShownDate(const TPersData& person) {
    return person.BirthDate.empty() ? person.FamilyEventDate : person.BirthDate;
}

// The date a reason names, for ordering reasons of one kind.
std::string ReasonDate(const TPersData& person) {
    switch (person.Reason) {
        case ReasonCode::Death:
            return DateKey(person.DeathDate);
        case ReasonCode::Birth:
            return DateKey(person.BirthDate);
        case ReasonCode::Family:
            return DateKey(person.FamilyEventDate);
        default:
            return std::string(kNoDateKey);
    }
}

size_t DigitsEnd(std::string_view text, size_t from) {
    while (from < text.size() && text[from] >= '0' && text[from] <= '9') {
        ++from;
    }
    return from;
}

// Sorts the positions by their keys, which travel with them: a comparison then reads no memory
// elsewhere, which on a million rows is most of the time spent.
template <class Key, class Less>
void SortByKeys(std::vector<uint32_t>& positions, std::vector<Key> keys, Less less,
                Qt::SortOrder order) {
    std::vector<std::pair<Key, uint32_t>> keyed;
    keyed.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        keyed.emplace_back(std::move(keys[i]), positions[i]);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
        return order == Qt::AscendingOrder ? less(a.first, b.first) : less(b.first, a.first);
    });
    for (size_t i = 0; i < keyed.size(); ++i) {
        positions[i] = keyed[i].second;
    }
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// An identifier as most files make them, letters and then a number ("I123"), held as two numbers
// that order such identifiers as CompareIdentifiers does; any other is compared in full.
struct IdentifierKey {
    uint64_t letters = 0;  // up to eight, lower case, padded with '0'
    uint64_t number = 0;
    bool simple = false;
    std::string_view text;
};

IdentifierKey KeyOf(std::string_view identifier) {
    IdentifierKey key;
    key.text = identifier;
    size_t digits = 0;
    while (digits < identifier.size() && !IsDigit(identifier[digits])) {
        ++digits;
    }
    const size_t count = identifier.size() - digits;
    if (digits > 8 || count == 0 || count > 18 ||
        !std::all_of(identifier.begin() + static_cast<ptrdiff_t>(digits), identifier.end(),
                     IsDigit)) {
        return key;
    }
    // Where one identifier's letters end the other's go on, CompareIdentifiers sets a digit
    // against a letter: '0' stands for any digit there.
    for (size_t i = 0; i < 8; ++i) {
        key.letters =
            key.letters << 8 | static_cast<unsigned char>(i < digits ? Lower(identifier[i]) : '0');
    }
    for (size_t i = digits; i < identifier.size(); ++i) {
        key.number = key.number * 10 + static_cast<uint64_t>(identifier[i] - '0');
    }
    key.simple = true;
    return key;
}

bool IdentifierLess(const IdentifierKey& a, const IdentifierKey& b) {
    if (a.simple && b.simple) {
        return a.letters != b.letters ? a.letters < b.letters : a.number < b.number;
    }
    return CompareIdentifiers(a.text, b.text) < 0;
}

}  // namespace

QString ColumnHeading(int column) {
    switch (column) {
        case kNameColumn:
            return QStringLiteral("Name");
        case kDateColumn:
            return QStringLiteral("Born or m/d");
        case kDeathColumn:
            return QStringLiteral("Died");
        case kIdentifierColumn:
            return QStringLiteral("Identifier");
        case kReasonColumn:
            return QStringLiteral("Reason");
        default:
            return {};
    }
}

QString ColumnText(const TRow& row, int column, const TPersonList& persons) {
    const TPersData& person = *row.Record;
    switch (column) {
        case kNameColumn:
            // The whole row as the single-column lists had it: rows alike in label stay apart.
            return row.Text;
        case kDateColumn:
            if (person.BirthDate.empty() && !person.FamilyEventDate.empty()) {
                return QStringLiteral("m/d ") + DisplayText(person.FamilyEventDate);
            }
            return DisplayText(person.BirthDate);
        case kDeathColumn:
            return DisplayText(person.DeathDate);
        case kIdentifierColumn:
            return DisplayText(persons.Key(static_cast<size_t>(person.ListIndex)));
        case kReasonColumn:
            return DisplayText(person.ReasonText());
        default:
            return {};
    }
}

int CompareIdentifiers(std::string_view a, std::string_view b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            // Leading zeros aside, the longer run of digits is the larger number.
            while (i + 1 < a.size() && a[i] == '0' && IsDigit(a[i + 1])) {
                ++i;
            }
            while (j + 1 < b.size() && b[j] == '0' && IsDigit(b[j + 1])) {
                ++j;
            }
            const size_t endA = DigitsEnd(a, i);
            const size_t endB = DigitsEnd(b, j);
            if (endA - i != endB - j) {
                return endA - i < endB - j ? -1 : 1;
            }
            if (int order = a.substr(i, endA - i).compare(b.substr(j, endB - j)); order != 0) {
                return order < 0 ? -1 : 1;
            }
            i = endA;
            j = endB;
            continue;
        }
        const auto la = static_cast<unsigned char>(Lower(a[i]));
        const auto lb = static_cast<unsigned char>(Lower(b[j]));
        if (la != lb) {
            return la < lb ? -1 : 1;
        }
        ++i;
        ++j;
    }
    const size_t restA = a.size() - i;
    const size_t restB = b.size() - j;
    return restA == restB ? 0 : (restA < restB ? -1 : 1);
}

void SortByColumn(std::vector<uint32_t>& positions, const std::vector<TRow>& rows, int column,
                  Qt::SortOrder order, const TPersonList& persons) {
    auto person = [&](uint32_t position) -> const TPersData& { return *rows[position].Record; };
    switch (column) {
        case kDateColumn:
        case kDeathColumn: {
            auto date = [&](uint32_t position) -> const std::string& {
                const TPersData& p = person(position);
                return column == kDateColumn ? ShownDate(p) : p.DeathDate;
            };
            // Rows without a date stay last either way round.
            const auto dated =
                std::stable_partition(positions.begin(), positions.end(),
                                      [&](uint32_t position) { return !date(position).empty(); });
            std::vector<uint32_t> sorted(positions.begin(), dated);
            std::vector<std::pair<uint64_t, uint64_t>> keys;
            keys.reserve(sorted.size());
            for (uint32_t position : sorted) {
                keys.push_back(Packed(DateKey(date(position))));
            }
            SortByKeys(sorted, std::move(keys), std::less<>(), order);
            std::copy(sorted.begin(), sorted.end(), positions.begin());
            break;
        }
        case kIdentifierColumn: {
            std::vector<IdentifierKey> keys;
            keys.reserve(positions.size());
            for (uint32_t position : positions) {
                keys.push_back(KeyOf(persons.Key(static_cast<size_t>(person(position).ListIndex))));
            }
            SortByKeys(positions, std::move(keys), IdentifierLess, order);
            break;
        }
        case kReasonColumn: {
            std::vector<std::tuple<ReasonCode, uint64_t, uint64_t>> keys;
            keys.reserve(positions.size());
            for (uint32_t position : positions) {
                const TPersData& p = person(position);
                const auto [high, low] = Packed(ReasonDate(p));
                keys.emplace_back(p.Reason, high, low);
            }
            SortByKeys(positions, std::move(keys), std::less<>(), order);
            break;
        }
        default:
            break;
    }
}

}  // namespace kinshade
