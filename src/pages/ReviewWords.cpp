#include "pages/ReviewWords.h"

#include <array>

#include "passes/PersData.h"
#include "platform/Text.h"
#include "ui/CharacterSets.h"

namespace kinshade {

namespace {

// What the events and attributes of a person are called, for "a residence dated 2002".
struct EventWord {
    std::string_view tag;
    const char* word;
};
constexpr std::array<EventWord, 32> kEventWords = {{
    {"ADOP", "an adoption"},
    {"BAPM", "a baptism"},
    {"BARM", "a bar mitzvah"},
    {"BASM", "a bat mitzvah"},
    {"BLES", "a blessing"},
    {"CAST", "a caste"},
    {"CENS", "a census"},
    {"CHRA", "an adult christening"},
    {"CONF", "a confirmation"},
    {"DSCR", "a description"},
    {"EDUC", "an education"},
    {"EMIG", "an emigration"},
    {"EVEN", "an event"},
    {"FACT", "a fact"},
    {"FCOM", "a first communion"},
    {"GRAD", "a graduation"},
    {"IDNO", "an identity number"},
    {"IMMI", "an immigration"},
    {"NATI", "a nationality"},
    {"NATU", "a naturalisation"},
    {"NCHI", "a count of children"},
    {"NMR", "a count of marriages"},
    {"OCCU", "an occupation"},
    {"ORDN", "an ordination"},
    {"PROB", "a probate"},
    {"PROP", "a property"},
    {"RELI", "a religion"},
    {"RESI", "a residence"},
    {"RETI", "a retirement"},
    {"SSN", "a social security number"},
    {"TITL", "a title"},
    {"WILL", "a will"},
}};

QString Text(std::string_view bytes, std::string_view characterSet) {
    return DisplayText(bytes, characterSet).simplified();
}

QString EventName(std::string_view tag) {
    for (const EventWord& entry : kEventWords) {
        if (EqualsIgnoringAsciiCase(tag, entry.tag)) {
            return QString::fromLatin1(entry.word);
        }
    }
    return QStringLiteral("an entry");
}

QString Line(uint32_t line) {
    return line == 0 ? QString() : QStringLiteral(" (line %1)").arg(line);
}

bool IsChristening(std::string_view tag) {
    return EqualsIgnoringAsciiCase(tag, "CHR");
}

}  // namespace

QString DateWords(std::string_view date, std::string_view characterSet) {
    return Text(date, characterSet);
}

QString SignWords(const Caution& c, bool withLine, std::string_view characterSet) {
    const QString text = Text(c.Text, characterSet);
    const QString relative = Text(c.Relative, characterSet);
    // The relative's identifier only where there is room for it.
    auto who = [&](const char* kind) {
        QString words = QString::fromLatin1(kind);
        if (withLine && !relative.isEmpty()) {
            words += QStringLiteral(", ") + relative + QLatin1Char(',');
        }
        return words + QStringLiteral(" born %1").arg(c.Year);
    };
    QString words;
    switch (c.Code) {
        case CautionCode::UnreadableDate:
            words = QStringLiteral("an unclear %1 date, ")
                        .arg(IsChristening(c.Relative) ? QStringLiteral("christening")
                                                       : QStringLiteral("birth")) +
                    text;
            break;
        case CautionCode::OwnEvent:
            if (EqualsIgnoringAsciiCase(c.Relative, "BIRT") || IsChristening(c.Relative)) {
                // A birth date a later date in the same event hid from the rules.
                words = (IsChristening(c.Relative) ? QStringLiteral("a christening date ")
                                                   : QStringLiteral("a birth date ")) +
                        text;
            } else {
                words = EventName(c.Relative) + QStringLiteral(" dated ") + text;
            }
            break;
        case CautionCode::FamilyDate:
            words = QStringLiteral("a marriage or divorce dated ") + text;
            if (withLine && !relative.isEmpty()) {
                words += QStringLiteral(" (family ") + relative + QLatin1Char(')');
            }
            break;
        case CautionCode::Child:
            words = who("a child");
            break;
        case CautionCode::Spouse:
            words = who("a living spouse");
            break;
        case CautionCode::Parent:
            words = who("a parent");
            break;
        case CautionCode::Sibling:
            words = who("a brother or sister");
            break;
        case CautionCode::Resn:
            words = QStringLiteral("a privacy restriction");
            break;
        case CautionCode::WithheldName:
            words = QStringLiteral("a name already withheld: ") + text;
            break;
    }
    return withLine ? words + Line(c.Line) : words;
}

ReasonGroup GroupOf(const TPersData& person) {
    switch (person.Reason) {
        case ReasonCode::MarkerNote:
        case ReasonCode::MarkerInWeb:
            return ReasonGroup::Marked;
        case ReasonCode::Death:
            return ReasonGroup::Died;
        case ReasonCode::Birth:
            return ReasonGroup::Born;
        case ReasonCode::Family:
            return ReasonGroup::Married;
        case ReasonCode::Old:
            // Below the thresholds: the date compared says so.
            if (!person.BirthDate.empty()) {
                return ReasonGroup::Born;
            }
            return person.FamilyEventDate.empty() ? ReasonGroup::NoDates : ReasonGroup::Married;
        case ReasonCode::Caution:
            return ReasonGroup::MayBeLiving;
        case ReasonCode::Moved:
            return ReasonGroup::Moved;
        case ReasonCode::Undated:
        case ReasonCode::None:
            break;
    }
    return ReasonGroup::NoDates;
}

QString ReasonWords(const TPersData& person, std::span<const std::pair<uint32_t, Caution>> cautions,
                    bool withLines, std::string_view characterSet) {
    auto with = [&](uint32_t line) { return withLines ? Line(line) : QString(); };
    switch (GroupOf(person)) {
        case ReasonGroup::Born:
            return QStringLiteral("born ") + DateWords(person.BirthDate, characterSet) +
                   with(person.BirthLine);
        case ReasonGroup::Died:
            return QStringLiteral("died ") + DateWords(person.DeathDate, characterSet) +
                   with(person.DeathLine);
        case ReasonGroup::Married:
            return QStringLiteral("married or divorced ") +
                   DateWords(person.FamilyEventDate, characterSet) + with(person.FamilyLine);
        case ReasonGroup::Marked:
            return (person.Reason == ReasonCode::MarkerInWeb
                        ? QStringLiteral("marked living in the InWeb field")
                        : QStringLiteral("marked living by an !ALIVE note")) +
                   with(person.MarkerLine);
        case ReasonGroup::MayBeLiving:
            // In full, the signs are listed one by one after this.
            if (withLines || cautions.empty()) {
                return QStringLiteral("may be living");
            }
            if (cautions.size() == 1) {
                return QStringLiteral("may be living: ") +
                       SignWords(cautions.front().second, false, characterSet);
            }
            return QStringLiteral("may be living: %1 and %2 more")
                .arg(SignWords(cautions.front().second, false, characterSet))
                .arg(cautions.size() - 1);
        case ReasonGroup::Moved:
            return QStringLiteral("moved by hand");
        case ReasonGroup::NoDates:
            break;
    }
    return QStringLiteral("no dates");
}

}  // namespace kinshade
