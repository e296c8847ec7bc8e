#include "gedcom/DateSortKey.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <re2/re2.h>

#include "gedcom/Error.h"

namespace kinshade {

namespace {

constexpr const char* kDefaultKey = "00000000?";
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

const RE2& QuarterPattern() {
    static const RE2 pattern(R"(Q([1-4]))", Latin1Options());
    return pattern;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') {
            x = static_cast<char>(x - 'a' + 'A');
        }
        if (y >= 'a' && y <= 'z') {
            y = static_cast<char>(y - 'a' + 'A');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

}  // namespace

int MonthNumber(std::string_view text) {
    re2::StringPiece digit;
    if (RE2::PartialMatch(re2::StringPiece(text.data(), text.size()), QuarterPattern(), &digit)) {
        return 3 * (digit[0] - '0') - 2;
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

std::string DateSortKey(std::string_view text) {
    if (text.empty()) {
        return kDefaultKey;
    }
    constexpr int kGroups = 6;
    std::array<re2::StringPiece, kGroups + 1> groups;
    if (!DatePattern().Match(re2::StringPiece(text.data(), text.size()), 0, text.size(),
                             RE2::UNANCHORED, groups.data(), kGroups + 1)) {
        return kDefaultKey;
    }
    auto group = [&](int i) { return std::string_view(groups[i].data(), groups[i].size()); };

    int qualifier = QualifierCode(group(1));
    int32_t day = 0;
    if (groups[2].data() != nullptr) {
        std::string_view digits = group(2);
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), day);
        if (error != std::errc() || end != digits.data() + digits.size()) {
            throw Error(fmt::format("The day in the date \"{}\" is too large", text));
        }
    }
    int month = groups[3].data() != nullptr ? MonthNumber(group(3)) : 0;
    int year = 0;
    std::string_view yearDigits = group(4);
    std::from_chars(yearDigits.data(), yearDigits.data() + yearDigits.size(), year);

    // The tail of a range or of a dual year took part (it may never match empty text).
    if (groups[5].data() != nullptr) {
        if (group(6) == "/") {
            ++year;
        } else {
            qualifier = 3;
        }
    }
    return fmt::format("{:4d}{:02d}{:02d}{}", year, month, day, kQualifierMarks[qualifier]);
}

}  // namespace kinshade
