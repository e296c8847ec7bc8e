/*
 * Turns a list of row positions into what a table shows: the rows that match the search words, in
 * the order of the chosen column. Dates and identifiers are packed into 64-bit integers that
 * compare as their texts would, so that sorting a column seldom has to touch a string. ShownRows
 * filters first, then either relies on the incoming order (name) or has ShownOrder make one key
 * per row and sort those. The packed identifier keys and CompareIdentifiers meet in one sort, so a
 * change to the order of one must be made in the other too.
 */
#include "pages/RowColumns.h"

#include <algorithm>
#include <string>

#include "gedcom/DateSortKey.h"
#include "pages/RowSearch.h"
#include "platform/Error.h"
#include "platform/Parallel.h"
#include "ui/Translate.h"

namespace kinshade {

namespace {

size_t DigitsEnd(std::string_view text, size_t from) {
    while (from < text.size() && text[from] >= '0' && text[from] <= '9') {
        ++from;
    }
    return from;
}

// Changes ASCII letters only, whatever the locale; the other bytes of a name's or identifier's
// character set stay as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A key's characters as four bits each, in their byte order; 0 stands for the end.
uint64_t Nibble(char c) {
    switch (c) {
        case ' ':
            return 1;
        case '<':
            return 12;
        case '=':
            return 13;
        case '>':
            return 14;
        case '?':
            return 15;
        default:
            return IsDigit(c) ? static_cast<uint64_t>(c - '0') + 2 : 15;
    }
}

}  // namespace

QString ColumnHeading(int column) {
    switch (column) {
        case kNameColumn:
            return Kinshade::tr("Name");
        case kDateColumn:
            return Kinshade::tr("Born");
        case kDeathColumn:
            return Kinshade::tr("Died");
        case kIdentifierColumn:
            return Kinshade::tr("Identifier");
        case kReasonColumn:
            return Kinshade::tr("Reason");
        default:
            return {};
    }
}

// Compares runs of digits as numbers and the rest byte by byte without regard to ASCII case, so
// "I9" comes before "I10", and "I007" equals "i7". Returns -1, 0 or 1.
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
            // Comparing lengths first avoids converting the digits, so a number of any length is
            // handled; runs of equal length then order as text.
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
        // Unsigned, so that bytes above 0x7F sort after ASCII even where char is signed.
        const auto la = static_cast<unsigned char>(Lower(a[i]));
        const auto lb = static_cast<unsigned char>(Lower(b[j]));
        if (la != lb) {
            return la < lb ? -1 : 1;
        }
        ++i;
        ++j;
    }
    // One text is used up: the one with characters left is the larger, as "I1A" after "I1".
    const size_t restA = a.size() - i;
    const size_t restB = b.size() - j;
    return restA == restB ? 0 : (restA < restB ? -1 : 1);
}

// Packs the first sixteen characters of the date's sort key, four bits each with the first one
// highest, so that integers compare as the keys do: a key "19" would give 0x3B followed by
// fourteen zero digits. A date that DateSortKey rejects with an Error gets the key for unreadable
// dates, not kNoDate, and so still sorts among the dated rows.
uint64_t PackedDateKey(std::string_view date) {
    if (date.empty()) {
        return kNoDate;
    }
    std::string key;
    try {
        key = DateSortKey(date);
    } catch (const Error&) {
        key = kUnreadableDateKey;
    }
    // Sixteen characters hold every key but those of days beyond a billion.
    uint64_t packed = 0;
    for (size_t i = 0; i < 16; ++i) {
        packed = packed << 4 | (i < key.size() ? Nibble(key[i]) : 0);
    }
    return packed;
}

// Packs an identifier of up to eight non-digits followed by one to eighteen digits: "I12" gives
// the bytes "i0000000" and the number 12. Any other form, such as "I12A" or one without digits, is
// marked kLongIdentifier and returns false; IdentifierText then looks for its text in
// LongIdentifiers under the row's position.
bool SetIdentifierKeys(std::string_view identifier, RowKeys& keys) {
    size_t digits = 0;
    while (digits < identifier.size() && !IsDigit(identifier[digits])) {
        ++digits;
    }
    // Eighteen digits stay below 2^60, so the number built below cannot overflow.
    const size_t count = identifier.size() - digits;
    if (digits > 8 || count == 0 || count > 18 ||
        !std::all_of(identifier.begin() + static_cast<ptrdiff_t>(digits), identifier.end(),
                     IsDigit)) {
        keys.IdLetters = 0;
        keys.IdNumber = kLongIdentifier;
        return false;
    }
    // Where one identifier's letters end the other's go on, CompareIdentifiers sets a digit
    // against a letter: '0' stands for any digit there.
    keys.IdLetters = 0;
    for (size_t i = 0; i < 8; ++i) {
        keys.IdLetters = keys.IdLetters << 8 |
                         static_cast<unsigned char>(i < digits ? Lower(identifier[i]) : '0');
    }
    keys.IdNumber = 0;
    for (size_t i = digits; i < identifier.size(); ++i) {
        keys.IdNumber = keys.IdNumber * 10 + static_cast<uint64_t>(identifier[i] - '0');
    }
    return true;
}

ShownOrder::ShownOrder(const RowIndex& index, int column, Qt::SortOrder order,
                       const std::vector<uint8_t>& moved)
    : index_(index), column_(column), ascending_(order == Qt::AscendingOrder), moved_(moved) {}

ShownOrder::Key ShownOrder::KeyOf(uint32_t position) const {
    const RowKeys& keys = index_.Keys[position];
    switch (column_) {
        case kDateColumn:
            return {keys.Born, 0, keys.Rank, position};
        case kDeathColumn:
            return {keys.Died, 0, keys.Rank, position};
        case kIdentifierColumn:
            return {keys.IdLetters, keys.IdNumber, keys.Rank, position};
        case kReasonColumn: {
            // The list of moved flags may be shorter than the table; positions past its end count
            // as not moved.
            const bool moved = position < moved_.size() && moved_[position] != 0;
            // Moved rows all get the same second key, so among themselves they fall back to their
            // rank.
            return {static_cast<uint64_t>(moved ? ReasonGroup::Moved : keys.Group),
                    moved ? kNoDate : keys.ReasonDate, keys.Rank, position};
        }
        default:
            return {keys.Rank, 0, keys.Rank, position};
    }
}

std::string ShownOrder::IdentifierText(const Key& key) const {
    if ((key.second & kLongIdentifier) != 0) {
        auto found = index_.LongIdentifiers.find(key.position);
        return found != index_.LongIdentifiers.end() ? found->second : std::string();
    }
    // Letters (lower case: CompareIdentifiers ignores their case) and the number without
    // leading zeros (which it ignores too) order as the identifier itself.
    std::string text;
    for (int shift = 56; shift >= 0; shift -= 8) {
        const auto c = static_cast<char>(key.first >> shift & 0xFF);
        // The packed letters never include a digit, so the first '0' is padding and ends them.
        if (c == '0') {
            break;
        }
        text += c;
    }
    return text + std::to_string(key.second);
}

// A strict order over distinct positions, as std::sort needs: the column's keys first, then rank,
// then position.
bool ShownOrder::Less(const Key& a, const Key& b) const {
    int order = 0;
    switch (column_) {
        case kNameColumn:
            order = a.first < b.first ? -1 : (a.first > b.first ? 1 : 0);
            break;
        case kDateColumn:
        case kDeathColumn:
            if ((a.first == kNoDate) != (b.first == kNoDate)) {
                return b.first == kNoDate;  // undated last either way
            }
            order = a.first < b.first ? -1 : (a.first > b.first ? 1 : 0);
            break;
        case kIdentifierColumn:
            // If either identifier is long, both are compared as text, since a packed key says
            // nothing about a long one.
            if (((a.second | b.second) & kLongIdentifier) != 0) {
                order = CompareIdentifiers(IdentifierText(a), IdentifierText(b));
            } else if (a.first != b.first) {
                order = a.first < b.first ? -1 : 1;
            } else {
                order = a.second < b.second ? -1 : (a.second > b.second ? 1 : 0);
            }
            break;
        default:
            if (a.first != b.first) {
                order = a.first < b.first ? -1 : 1;
            } else {
                order = a.second < b.second ? -1 : (a.second > b.second ? 1 : 0);
            }
            break;
    }
    if (order != 0) {
        return ascending_ ? order < 0 : order > 0;
    }
    // Not reversed for a descending sort, so rows with equal keys keep the default order both
    // ways. The position settles what is left, as std::sort does not keep equal elements in place.
    return a.rank != b.rank ? a.rank < b.rank : a.position < b.position;
}

void ShownOrder::Sort(std::vector<uint32_t>& positions) const {
    std::vector<Key> keyed;
    keyed.reserve(positions.size());
    for (uint32_t position : positions) {
        keyed.push_back(KeyOf(position));
    }
    std::sort(keyed.begin(), keyed.end(),
              [this](const Key& a, const Key& b) { return Less(a, b); });
    for (size_t i = 0; i < keyed.size(); ++i) {
        positions[i] = keyed[i].position;
    }
}

// Expects request.Index to be set and request.Rows to be in the default order; without search
// words every row is kept.
std::vector<uint32_t> ShownRows(const ShownRequest& request) {
    const RowIndex& index = *request.Index;
    std::vector<uint32_t> shown;
    if (request.Words.empty()) {
        shown = request.Rows;
    } else {
        // Done once before the parts start, because they all ask for the rows' words at the same
        // time.
        index.MakeWords();
        // The processors share the rows; each part keeps its matches in order.
        const size_t count = request.Rows.size();
        const int parts = PartsFor(count);
        std::vector<std::vector<uint32_t>> found(static_cast<size_t>(parts));
        RunParts(count, parts, [&](int part, size_t begin, size_t end) {
            // Each part writes only to its own vector, so no lock is needed.
            auto& matches = found[static_cast<size_t>(part)];
            for (size_t i = begin; i < end; ++i) {
                const uint32_t position = request.Rows[i];
                if (HoldsEvery(index.Words(position), request.Words)) {
                    matches.push_back(position);
                }
            }
        });
        // Joined by part number rather than by who finishes first, to keep the order of
        // request.Rows, which the name column below uses without sorting.
        for (const auto& matches : found) {
            shown.insert(shown.end(), matches.begin(), matches.end());
        }
    }
    if (request.Column == kNameColumn) {
        // The rows come in the default order, which is the name's.
        if (request.Order == Qt::DescendingOrder) {
            std::reverse(shown.begin(), shown.end());
        }
        return shown;
    }
    ShownOrder(index, request.Column, request.Order, request.Moved).Sort(shown);
    return shown;
}

}  // namespace kinshade
