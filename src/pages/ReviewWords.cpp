#include "pages/ReviewWords.h"

#include "passes/MentionPass.h"
#include "passes/PersData.h"
#include "ui/CharacterSets.h"
#include "ui/Translate.h"

namespace kinshade {

namespace {

QString Text(std::string_view bytes, std::string_view characterSet) {
    return DisplayText(bytes, characterSet).simplified();
}

// The core's fixed English words, in the user's language.
QString Fixed(std::string_view words) {
    return CoreWords(words);
}

QString Line(uint32_t line) {
    return line == 0 ? QString() : Kinshade::tr(" (line %1)").arg(line);
}

}  // namespace

QString DateWords(std::string_view date, std::string_view characterSet) {
    return Text(date, characterSet);
}

QString SignWords(const Caution& c, bool withLine, std::string_view characterSet) {
    QString words;
    // The relative's identifier only where there is room for it.
    for (const WordPiece& piece : RowOf(c.Code).pageWords(c, withLine)) {
        const QString text = Text(piece.fromFile, characterSet);
        if (piece.aside && text.isEmpty()) {
            continue;
        }
        words += Fixed(piece.fixed) + text + Fixed(piece.after);
    }
    return withLine ? words + Line(c.Line) : words;
}

ReasonGroup GroupOf(const TPersData& person) {
    return RowOf(person.ShownReason()).group;
}

QString ReasonWords(const TPersData& person, bool moved,
                    std::span<const std::pair<uint32_t, Caution>> cautions, bool withLines,
                    std::string_view characterSet) {
    const ReasonRow& row = RowOf(moved ? ReasonCode::Moved : person.ShownReason());
    if (row.group == ReasonGroup::MayBeLiving && !withLines && !cautions.empty()) {
        // In full, the signs are listed one by one after the words.
        if (cautions.size() == 1) {
            return Kinshade::tr("may be living: ") +
                   SignWords(cautions.front().second, false, characterSet);
        }
        return Kinshade::tr("may be living: %1 and %2 more")
            .arg(SignWords(cautions.front().second, false, characterSet),
                 QString::number(cautions.size() - 1));
    }
    const TPersData::EvidenceLine evidence = person.Evidence(row.evidence);
    QString words = Fixed(row.pageWords) + DateWords(evidence.date, characterSet);
    if (evidence.date.empty()) {
        words = words.trimmed();  // "died": a death record without a date
    }
    return withLines ? words + Line(evidence.line) : words;
}

QString MentionPlaceWords(const Mention& mention, std::string_view characterSet) {
    const QString record = DisplayText(mention.record, characterSet);
    const QString line = QString::number(mention.line);
    return mention.oneLine ? Kinshade::tr("%1 (line %2)").arg(record, line)
                           : Kinshade::tr("%1 (line %2, split between lines)").arg(record, line);
}

}  // namespace kinshade
