#include "gedcom/DateSortKey.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <re2/re2.h>

#include "platform/Error.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

constexpr std::string_view kDefaultKey = kUnreadableDateKey;
constexpr std::array<char, 4> kQualifierMarks = {'=', '<', '?', '>'};

struct QualifierWord {
    std::string_view word;
    int code;
};
constexpr std::array<QualifierWord, 7> kQualifierWords = {
    {{"BEFORE", 1}, {"BEF", 1}, {"ABT", 2}, {"ABOUT", 2}, {"CIRCA", 2}, {"AFT", 3}, {"AFTER", 3}}};
constexpr std::array<std::string_view, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

RE2::Options Latin1Options() {
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_dot_nl(true);
    options.set_log_errors(false);
    return options;
}

const RE2& DatePattern() {
    static const RE2 pattern(
        R"(^(BEF|AFT|ABT|BET)?\s*(\d+)?\s*(\w{3}|Q\d)?\s*(\d{4})(\s*(AND|-|/)\s*\w*.*?\s*\d+)?$)",
        Latin1Options());
    return pattern;
}

}  // namespace

int MonthNumber(std::string_view text) {
    // A quarter "Q1".."Q4" anywhere in the text, the leftmost one counting, as "Q([1-4])" finds it.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == 'Q' && text[i + 1] >= '1' && text[i + 1] <= '4') {
            return 3 * (text[i + 1] - '0') - 2;
        }
    }
    for (size_t i = 0; i < kMonthNames.size(); ++i) {
        if (EqualsIgnoringAsciiCase(text, kMonthNames[i])) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int QualifierCode(std::string_view text) {
    for (const QualifierWord& entry : kQualifierWords) {
        if (EqualsIgnoringAsciiCase(text, entry.word)) {
            return entry.code;
        }
    }
    return 0;
}

namespace {

// Appends a number right-aligned in width characters, padded with fill (wider numbers whole).
void AppendNumber(std::string& out, int64_t value, size_t width, char fill) {
    char digits[24];
    size_t n = 0;
    bool negative = value < 0;
    uint64_t rest = negative ? uint64_t(0) - static_cast<uint64_t>(value) : uint64_t(value);
    do {
        digits[n++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative) {
        digits[n++] = '-';
    }
    if (n < width) {
        out.append(width - n, fill);
    }
    while (n > 0) {
        out += digits[--n];
    }
}

// The key "YYYYMMDD" and the qualifier's mark, as "{:4d}{:02d}{:02d}" would print the numbers.
std::string MakeKey(int year, int month, int32_t day, int qualifier) {
    std::string key;
    key.reserve(12);
    AppendNumber(key, year, 4, ' ');
    AppendNumber(key, month, 2, '0');
    AppendNumber(key, day, 2, '0');
    key += kQualifierMarks[qualifier];
    return key;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool AllOf(std::string_view token, bool (*test)(char)) {
    for (char c : token) {
        if (!test(c)) {
            return false;
        }
    }
    return true;
}

// The common forms, read without the pattern: an optional qualifier "BEF", "AFT", "ABT" or "BET",
// then "YYYY", "MON YYYY" or "D MON YYYY" (D one or two digits, MON three ASCII letters), the words
// separated by single spaces. For these the pattern's first match is plain to see; every other text
// goes to the pattern. Returns false when the text is not of these forms.
bool FastDateSortKey(std::string_view text, std::string& key) {
    std::array<std::string_view, 4> tokens;
    size_t count = 0;
    size_t start = 0;
    for (;;) {
        size_t space = text.find(' ', start);
        std::string_view token =
            text.substr(start, space == std::string_view::npos ? space : space - start);
        if (token.empty() || count == tokens.size()) {
            return false;
        }
        tokens[count++] = token;
        if (space == std::string_view::npos) {
            break;
        }
        start = space + 1;
    }
    size_t first = 0;
    int qualifier = 0;
    if (count > 1 &&
        (tokens[0] == "BEF" || tokens[0] == "AFT" || tokens[0] == "ABT" || tokens[0] == "BET")) {
        qualifier = QualifierCode(tokens[0]);
        first = 1;
    }
    std::string_view yearToken = tokens[count - 1];
    if (yearToken.size() != 4 || !AllOf(yearToken, IsDigit)) {
        return false;
    }
    size_t middle = count - 1 - first;
    int32_t day = 0;
    int month = 0;
    if (middle >= 1) {
        std::string_view monthToken = tokens[count - 2];
        if (monthToken.size() != 3 || !AllOf(monthToken, IsAsciiLetter)) {
            return false;
        }
        month = MonthNumber(monthToken);
    }
    if (middle == 2) {
        std::string_view dayToken = tokens[first];
        if (dayToken.empty() || dayToken.size() > 2 || !AllOf(dayToken, IsDigit)) {
            return false;
        }
        for (char c : dayToken) {
            day = day * 10 + (c - '0');
        }
    } else if (middle > 2) {
        return false;
    }
    int year = 0;
    for (char c : yearToken) {
        year = year * 10 + (c - '0');
    }
    key = MakeKey(year, month, day, qualifier);
    return true;
}

}  // namespace

std::string DateSortKeyByPattern(std::string_view text) {
    if (text.empty()) {
        return std::string(kDefaultKey);
    }
    constexpr int kGroups = 6;
    std::array<re2::StringPiece, kGroups + 1> groups;
    if (!DatePattern().Match(re2::StringPiece(text.data(), text.size()), 0, text.size(),
                             RE2::UNANCHORED, groups.data(), kGroups + 1)) {
        return std::string(kDefaultKey);
    }
    auto group = [&](int i) { return std::string_view(groups[i].data(), groups[i].size()); };

    int qualifier = QualifierCode(group(1));
    int32_t day = 0;
    if (groups[2].data() != nullptr) {
        std::string_view digits = group(2);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), day);
        if (error != std::errc() || end != digits.data() + digits.size()) {
            throw Error(
                fmt::format("The day in the date \"{}\" is too large", PrintableExcerpt(text, 60)));
        }
    }
    int month = groups[3].data() != nullptr ? MonthNumber(group(3)) : 0;
    int year = 0;
    std::string_view yearDigits = group(4);
    std::from_chars(yearDigits.data(), yearDigits.data() + yearDigits.size(), year);

    // The tail of a range or of a dual year took part (it never matches empty text).
    if (groups[5].data() != nullptr) {
        if (group(6) == "/") {
            ++year;
        } else {
            qualifier = 3;
        }
    }
    return MakeKey(year, month, day, qualifier);
}

std::string DateSortKey(std::string_view text) {
    std::string key;
    if (FastDateSortKey(text, key)) {
        return key;
    }
    return DateSortKeyByPattern(text);
}

}  // namespace kinshade
