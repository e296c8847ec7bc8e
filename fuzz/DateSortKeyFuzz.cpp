// The date sort key's fast road for the common forms against its road through the full date
// pattern, and both against a reference written here step by step from the rules: every text must
// give the same key, or the same error, on all three.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <re2/re2.h>

#include "FuzzSupport.h"
#include "gedcom/DateSortKey.h"
#include "platform/Error.h"

namespace {

// Latin-1 makes every byte one character, so input that isn't valid UTF-8 can still match. dot_nl
// lets the dot cross a line break.
RE2::Options Latin1() {
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    options.set_dot_nl(true);
    options.set_log_errors(false);
    return options;
}

// Compiled once, on first use. The groups are 1 qualifier, 2 day, 3 month or quarter, 4 year, 5
// the whole tail and 6 its separator. "12 MAR 1901" fills 2, 3 and 4 and ends as 19010312=.
const RE2& FullPattern() {
    static const RE2 pattern(
        R"(^(BEF|AFT|ABT|BET)?\s*(\d+)?\s*(\w{3}|Q\d)?\s*(\d{4})(\s*(AND|-|/)\s*\w*.*?\s*\d+)?$)",
        Latin1());
    return pattern;
}

// Changes ASCII letters only and ignores the locale; bytes above 127 stay as they are.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Upper(a[i]) != Upper(b[i]))
            return false;
    }
    return true;
}

// The result indexes kMarks in ReferenceKey, so it must stay within 0 to 3. BET isn't listed and
// gives 0. The pattern captures three letters at most, so the longer words matter only where the
// fuzz target compares this function with QualifierCode directly.
int ReferenceQualifier(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, int>, 7> kWords = {{{"BEFORE", 1},
                                                                                {"BEF", 1},
                                                                                {"ABT", 2},
                                                                                {"ABOUT", 2},
                                                                                {"CIRCA", 2},
                                                                                {"AFT", 3},
                                                                                {"AFTER", 3}}};
    for (const auto& [word, code] : kWords) {
        if (SameIgnoringCase(text, word))
            return code;
    }
    return 0;
}

int ReferenceMonth(std::string_view text) {
    // A quarter counts anywhere in the text and wins over a month name, but only with a capital Q.
    // Writing the bound as i + 1 keeps an empty text from wrapping around.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == 'Q' && text[i + 1] >= '1' && text[i + 1] <= '4') {
            // The first month of the quarter: Q3 gives 3 * 3 - 2 = 7.
            return 3 * (text[i + 1] - '0') - 2;
        }
    }
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (size_t i = 0; i < kMonths.size(); ++i) {
        if (SameIgnoringCase(text, kMonths[i]))
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// The key, or nullopt when the day does not fit a 32-bit integer (an error).
std::optional<std::string> ReferenceKey(std::string_view text) {
    const std::string kDefault = "00000000?";
    if (text.empty())
        return kDefault;
    std::array<re2::StringPiece, 7> g;
    // The pattern carries its own anchors, so the whole text must match even though the call says
    // UNANCHORED.
    if (!FullPattern().Match(re2::StringPiece(text.data(), text.size()), 0, text.size(),
                             RE2::UNANCHORED, g.data(), static_cast<int>(g.size()))) {
        return kDefault;
    }
    auto group = [&](int i) { return std::string_view(g[i].data(), g[i].size()); };
    int qualifier = ReferenceQualifier(group(1));
    int32_t day = 0;
    // RE2 gives a group that took no part a null pointer, which tells it apart from an empty
    // match.
    if (g[2].data() != nullptr) {
        auto [end, error] = std::from_chars(g[2].data(), g[2].data() + g[2].size(), day);
        // The pattern allows any number of digits, so a day above 2147483647 gets here.
        if (error != std::errc())
            return std::nullopt;
    }
    int month = g[3].data() != nullptr ? ReferenceMonth(group(3)) : 0;
    int year = 0;
    std::from_chars(g[4].data(), g[4].data() + g[4].size(), year);
    if (g[5].data() != nullptr) {
        // A slash marks a double year, so 1749/50 counts as 1750. AND or a hyphen replaces any
        // qualifier: 1900-1910 gives 19000000>.
        if (group(6) == "/") {
            ++year;
        } else {
            qualifier = 3;
        }
    }
    static constexpr std::array<char, 4> kMarks = {'=', '<', '?', '>'};
    // The widths are minimums: year 0050 gets two leading spaces, and a day above 99 makes the key
    // longer.
    return fmt::format("{:4d}{:02d}{:02d}{}", year, month, day, kMarks[qualifier]);
}

// The key of a text, or nullopt when the call raises Error.
template <class KeyFunction>
std::optional<std::string> KeyOrError(KeyFunction key, std::string_view text) {
    // Only kinshade::Error counts as a result; any other exception escapes.
    try {
        return key(text);
    } catch (const kinshade::Error&) {
        return std::nullopt;
    }
}

std::string Shown(const std::optional<std::string>& key) {
    return key ? "\"" + *key + "\"" : std::string("an error");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string shown(1, '"');
    // Only the message is shortened to 200 bytes; the checks use the whole text.
    shown.append(text.substr(0, 200));
    shown += '"';
    std::optional<std::string> expected = ReferenceKey(text);
    std::optional<std::string> key = KeyOrError(kinshade::DateSortKey, text);
    std::optional<std::string> byPattern = KeyOrError(kinshade::DateSortKeyByPattern, text);
    // The fast road and the pattern road of the key agree, and both agree with the reference.
    FUZZ_CHECK(key == byPattern,
               shown + " gives " + Shown(key) + ", through the pattern " + Shown(byPattern));
    FUZZ_CHECK(byPattern == expected,
               shown + " gives " + Shown(byPattern) + ", the reference " + Shown(expected));
    // Both helpers also get the raw input, which reaches texts that the pattern would never pass
    // to them.
    FUZZ_CHECK(kinshade::MonthNumber(text) == ReferenceMonth(text), "MonthNumber of " + shown);
    FUZZ_CHECK(kinshade::QualifierCode(text) == ReferenceQualifier(text),
               "QualifierCode of " + shown);
    return 0;
}
