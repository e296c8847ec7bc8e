/*
 * Puts into words why a person stands in a list, joining fixed words from the row tables with
 * bytes of the input file. ReasonWords words the reason and, in its short form, can hand over to
 * SignWords for the first caution.
 */
#include "web/PageWords.h"

#include <fmt/format.h>

#include "passes/PersData.h"

namespace kinshade {

namespace {

bool ShowsAsNothing(std::string_view bytes) {
    return bytes.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

std::string Line(uint32_t line) {
    return line == 0 ? std::string() : fmt::format(" (line {})", line);
}

}  // namespace

std::string SignWords(const Caution& caution, bool withLine) {
    std::string words;
    for (const WordPiece& piece : RowOf(caution.Code).pageWords(caution, withLine)) {
        // An aside with nothing from the file is dropped whole, so its fixed words do not stand
        // around a gap.
        if (piece.aside && ShowsAsNothing(piece.fromFile)) {
            continue;
        }
        words += piece.fixed;
        words += piece.fromFile;
        words += piece.after;
    }
    return withLine ? words + Line(caution.Line) : words;
}

std::string ReasonWords(const TPersData& person, bool moved,
                        std::span<const std::pair<uint32_t, Caution>> cautions, bool withLines) {
    const ReasonRow& row = RowOf(moved ? ReasonCode::Moved : person.ShownReason());
    // Only the short form names a sign in place of the reason: three cautions give the first one's
    // words and " and 2 more".
    if (row.group == ReasonGroup::MayBeLiving && !withLines && !cautions.empty()) {
        std::string words = "may be living: " + SignWords(cautions.front().second, false);
        if (cautions.size() > 1) {
            words += fmt::format(" and {} more", cautions.size() - 1);
        }
        return words;
    }
    const TPersData::EvidenceLine evidence = person.Evidence(row.evidence);
    std::string words = std::string(row.pageWords) + std::string(evidence.date);
    // Without a date, the space meant to part it from the words is cut.
    if (ShowsAsNothing(evidence.date)) {
        while (!words.empty() && words.back() == ' ') {
            words.pop_back();  // "died": a death record without a date
        }
    }
    return withLines ? words + Line(evidence.line) : words;
}

}  // namespace kinshade
