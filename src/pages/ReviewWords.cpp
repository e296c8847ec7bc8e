#include "pages/ReviewWords.h"

#include <QRegularExpression>
#include <QStringList>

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

// The words of kinship in the core's account of an estimate ("grandson of I3, married 1920"), for
// lupdate; see PathWords.
[[maybe_unused]] constexpr const char* kKinshipWords[] = {
    QT_TRANSLATE_NOOP("Kinshade", "son"),
    QT_TRANSLATE_NOOP("Kinshade", "daughter"),
    QT_TRANSLATE_NOOP("Kinshade", "child"),
    QT_TRANSLATE_NOOP("Kinshade", "grandson"),
    QT_TRANSLATE_NOOP("Kinshade", "granddaughter"),
    QT_TRANSLATE_NOOP("Kinshade", "grandchild"),
    QT_TRANSLATE_NOOP("Kinshade", "great-grandson"),
    QT_TRANSLATE_NOOP("Kinshade", "great-granddaughter"),
    QT_TRANSLATE_NOOP("Kinshade", "great-grandchild"),
    QT_TRANSLATE_NOOP("Kinshade", "husband"),
    QT_TRANSLATE_NOOP("Kinshade", "wife"),
    QT_TRANSLATE_NOOP("Kinshade", "spouse"),
    QT_TRANSLATE_NOOP("Kinshade", "brother"),
    QT_TRANSLATE_NOOP("Kinshade", "sister"),
    QT_TRANSLATE_NOOP("Kinshade", "sibling"),
};

// One part of the account: "grandson of I3", "... of I99", "married 1920", "born 1901", or an
// identifier, which stays as it is.
QString PathPart(const QString& part) {
    static const QRegularExpression relative(QStringLiteral("^(.+) of (.+)$"));
    static const QRegularExpression further(
        QStringLiteral("^(\\d+)(?:st|nd|rd|th) great-grand(?:son|daughter|child)$"));
    static const QRegularExpression dated(QStringLiteral("^(married|born) (.+)$"));
    if (const QRegularExpressionMatch match = dated.match(part); match.hasMatch()) {
        return match.captured(1) == QLatin1String("born")
                   ? Kinshade::tr("born %1").arg(match.captured(2))
                   : Kinshade::tr("married %1").arg(match.captured(2));
    }
    const QRegularExpressionMatch match = relative.match(part);
    if (!match.hasMatch()) {
        return part;
    }
    const QString who = match.captured(2) == QLatin1String("a couple") ? Kinshade::tr("a couple")
                                                                       : match.captured(2);
    const QString word = match.captured(1);
    if (word == QLatin1String("...")) {
        return Kinshade::tr("... of %1").arg(who);
    }
    if (const QRegularExpressionMatch far = further.match(word); far.hasMatch()) {
        // "2nd great-grandson": four generations down.
        return Kinshade::tr("descendant in generation %1 of %2")
            .arg(QString::number(far.captured(1).toInt() + 2), who);
    }
    const QByteArray english = word.toUtf8();
    return Kinshade::tr("%1 of %2", "kinship: grandson of I3")
        .arg(Kinshade::tr(english.constData()), who);
}

// The core's account of how a birth was estimated, or of a relative's own relatives, in the
// user's language: "grandson of I3, married 1920" reads "Enkel von I3, verheiratet 1920".
QString PathWords(const QString& path) {
    if (CurrentLanguage() == QLatin1String("en")) {
        return path;
    }
    QStringList parts = path.split(QStringLiteral(", "));
    for (QString& part : parts) {
        part = PathPart(part);
    }
    return parts.join(QStringLiteral(", "));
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
        // The account of relatives stands in brackets after its words.
        const QString text = piece.fixed == " (" ? PathWords(Text(piece.fromFile, characterSet))
                                                 : Text(piece.fromFile, characterSet);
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
