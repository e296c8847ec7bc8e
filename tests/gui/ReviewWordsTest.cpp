// The review page's words for every reason and sign, short (in the list) and in full (with the
// evidence's line and the relative).
#include <QTest>

#include "pages/ReviewWords.h"
#include "passes/PersData.h"

using namespace kinshade;

class ReviewWordsTest : public QObject {
    Q_OBJECT
private slots:
    void everySign_data();
    void everySign();
    void everyReason_data();
    void everyReason();
    void theSignsOfSomeoneWhoMayBeLiving();
};

Q_DECLARE_METATYPE(Caution)

void ReviewWordsTest::everySign_data() {
    QTest::addColumn<Caution>("caution");
    QTest::addColumn<QString>("brief");
    QTest::addColumn<QString>("full");
    auto row = [](const char* name, Caution caution, const char* brief, const char* full) {
        QTest::newRow(name) << caution << QString::fromUtf8(brief) << QString::fromUtf8(full);
    };
    row("unreadable birth", {CautionCode::UnreadableDate, 7, "ABT.  1956", "BIRT", 1956},
        "an unclear birth date, ABT. 1956", "an unclear birth date, ABT. 1956 (line 7)");
    row("unreadable christening, any case",
        {CautionCode::UnreadableDate, 7, "ABT. 1956", "chr", 1956},
        "an unclear christening date, ABT. 1956",
        "an unclear christening date, ABT. 1956 (line 7)");
    row("event", {CautionCode::OwnEvent, 88, "2002", "resi", 2002}, "a residence dated 2002",
        "a residence dated 2002 (line 88)");
    row("unknown event", {CautionCode::OwnEvent, 88, "2002", "_MIL", 2002}, "an entry dated 2002",
        "an entry dated 2002 (line 88)");
    row("hidden birth", {CautionCode::OwnEvent, 3, "1950", "BIRT", 1950}, "a birth date 1950",
        "a birth date 1950 (line 3)");
    row("hidden christening", {CautionCode::OwnEvent, 3, "1950", "CHR", 1950},
        "a christening date 1950", "a christening date 1950 (line 3)");
    row("family date", {CautionCode::FamilyDate, 402, "1965", "F3", 1965},
        "a marriage or divorce dated 1965",
        "a marriage or divorce dated 1965 (family F3) (line 402)");
    row("family without identifier", {CautionCode::FamilyDate, 402, "1965", " ", 1965},
        "a marriage or divorce dated 1965", "a marriage or divorce dated 1965 (line 402)");
    row("estimated birth",
        {CautionCode::EstimatedBirth, 88, "1920", "I3", 1959, "great-grandson of I3, married 1920",
         true},
        "an estimated birth in 1959 or later",
        "an estimated birth in 1959 or later (great-grandson of I3, married 1920) (line 88)");
    row("child", {CautionCode::Child, 4410, "12 MAR 1947", "I7", 1947}, "a child born 1947",
        "a child, I7, born 1947 (line 4410)");
    row("child estimated",
        {CautionCode::Child, 88, "1920", "I7", 1939, "son of I3, married 1920", true},
        "a child born 1939 or later",
        "a child, I7, born 1939 or later (son of I3, married 1920) (line 88)");
    row("spouse of a spouse",
        {CautionCode::Spouse, 4, "ABT. 1954", "I5", 1954, "husband of I9, born ABT. 1954"},
        "a spouse who may be living",
        "a spouse, I5, who may be living (husband of I9, born ABT. 1954) (line 4)");
    row("spouse", {CautionCode::Spouse, 4, "1930", "I2", 1930}, "a living spouse born 1930",
        "a living spouse, I2, born 1930 (line 4)");
    row("parent", {CautionCode::Parent, 5, "1900", "I3", 1900}, "a parent born 1900",
        "a parent, I3, born 1900 (line 5)");
    row("sibling without identifier", {CautionCode::Sibling, 6, "1925", "", 1925},
        "a brother or sister born 1925", "a brother or sister born 1925 (line 6)");
    row("privacy", {CautionCode::Resn, 95, "privacy", {}, 0}, "a privacy restriction",
        "a privacy restriction (line 95)");
    row("withheld name without line", {CautionCode::WithheldName, 0, "Living  /Doe/", {}, 0},
        "a name already withheld: Living /Doe/", "a name already withheld: Living /Doe/");
}

void ReviewWordsTest::everySign() {
    QFETCH(Caution, caution);
    QFETCH(QString, brief);
    QFETCH(QString, full);
    QCOMPARE(SignWords(caution, false, "UTF-8"), brief);
    QCOMPARE(SignWords(caution, true, "UTF-8"), full);
}

void ReviewWordsTest::everyReason_data() {
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("full");
    auto row = [](const char* name, ReasonCode reason, const char* birth, const char* family,
                  ReasonGroup group, const char* full) {
        QTest::newRow(name) << static_cast<int>(reason) << QString::fromUtf8(birth)
                            << QString::fromUtf8(family) << static_cast<int>(group)
                            << QString::fromUtf8(full);
    };
    row("none", ReasonCode::None, "1947", "1965", ReasonGroup::NoDates, "no dates");
    row("note", ReasonCode::MarkerNote, "1800", "", ReasonGroup::Marked,
        "marked living by an !ALIVE note (line 3)");
    row("inweb", ReasonCode::MarkerInWeb, "1800", "", ReasonGroup::Marked,
        "marked living in the InWeb field (line 3)");
    row("death", ReasonCode::Death, "1800", "", ReasonGroup::Died, "died 1890 (line 9)");
    row("undated", ReasonCode::Undated, "", "", ReasonGroup::NoDates, "no dates");
    row("birth", ReasonCode::Birth, "12  MAR 1947", "", ReasonGroup::Born,
        "born 12 MAR 1947 (line 5)");
    row("family", ReasonCode::Family, "1800", "1965", ReasonGroup::Married,
        "married or divorced 1965 (line 12)");
    row("old, born", ReasonCode::Old, "1800", "1830", ReasonGroup::Born, "born 1800 (line 5)");
    row("old, married", ReasonCode::Old, "", "1830", ReasonGroup::Married,
        "married or divorced 1830 (line 12)");
    row("old, no dates", ReasonCode::Old, "", "", ReasonGroup::NoDates, "no dates");
    row("caution", ReasonCode::Caution, "1800", "", ReasonGroup::MayBeLiving, "may be living");
    row("moved", ReasonCode::Moved, "1950", "", ReasonGroup::Moved, "moved by hand");
}

void ReviewWordsTest::everyReason() {
    QFETCH(int, reason);
    QFETCH(QString, birth);
    QFETCH(QString, family);
    QFETCH(int, group);
    QFETCH(QString, full);
    TPersData person(birth.toStdString(), "1890", "Doe, Jane", false);
    person.FamilyEventDate = family.toStdString();
    person.Reason = static_cast<ReasonCode>(reason);
    person.MarkerLine = 3;
    person.BirthLine = 5;
    person.DeathLine = 9;
    person.FamilyLine = 12;
    QCOMPARE(static_cast<int>(GroupOf(person)), group);
    QCOMPARE(ReasonWords(person, false, {}, true, "UTF-8"), full);
    // In the list, without the line.
    const QString brief = full.left(full.indexOf(QStringLiteral(" (line ")));
    QCOMPARE(ReasonWords(person, false, {}, false, "UTF-8"), brief);
}

void ReviewWordsTest::theSignsOfSomeoneWhoMayBeLiving() {
    TPersData person("1800", "", "Doe, Jane", false);
    person.Reason = ReasonCode::Caution;
    const std::pair<uint32_t, Caution> signs[] = {
        {0, {CautionCode::Child, 10, "1947", "I7", 1947}},
        {0, {CautionCode::Resn, 11, "privacy", {}, 0}},
    };
    QCOMPARE(ReasonWords(person, false, std::span(signs, 1), false, "UTF-8"),
             QStringLiteral("may be living: a child born 1947"));
    QCOMPARE(ReasonWords(person, false, signs, false, "UTF-8"),
             QStringLiteral("may be living: a child born 1947 and 1 more"));
    QCOMPARE(ReasonWords(person, false, signs, true, "UTF-8"), QStringLiteral("may be living"));
}

QTEST_MAIN(ReviewWordsTest)
#include "ReviewWordsTest.moc"
