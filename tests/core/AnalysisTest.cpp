/*
 * Feeds short GEDCOM texts held in memory to the analysis and family passes and checks the
 * digests, living decisions, family dates and errors that come out. A small wrapper class keeps
 * the text, the options and the result lists together. Its Run fills the person, living and
 * caution lists. FindFamilies then reads the text a second time against the living list as it
 * stands, so it has to come after Run. Most tests walk a table of records and expected results; a
 * few call the living rule or the name helpers directly, without a pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gedcom/ReadGed.h"
#include "passes/AnalysisPass.h"
#include "passes/FamilyPass.h"
#include "platform/Error.h"
#include "platform/InputSource.h"
#include "support/Pruning.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using Lines = std::vector<std::string>;
using test::CrLf;
using test::TempDir;
using test::WriteFile;

// The passes over an input held in memory.
class Analysis {
public:
    // Nothing is parsed here, so a test can still change the options before Run. In the
    // initialiser the name inside the parentheses is the parameter and the one outside is the
    // member.
    explicit Analysis(const Lines& lines, TPruneOptions options = {})
        : bytes(CrLf(lines)), options(std::move(options)) {}
    // Clears its three lists first, so a second call starts afresh, and opens a new reader so the
    // text is read from its start. An Error thrown by the pass goes through to the test. The
    // families list is left alone.
    Analysis& Run() {
        living.Clear();
        all.Clear();
        cautions.Clear();
        TReadGed input(MemoryInput("family.ged", bytes));
        AnalysisPass(options, nullptr).Run(input, all, living, cautions);
        return *this;
    }
    // Takes the living list as Run left it or as a test changed it since, and rebuilds the
    // families from it. The second list the pass fills is dropped on return.
    void FindFamilies() {
        families.Clear();
        TReadGed input(MemoryInput("family.ged", bytes));
        FamilyList livingOnly;
        FamilyPass({true, false}, nullptr).Run(input, living, families, livingOnly);
    }
    // EXPECT_NE records a missing key but does not stop the test, so an empty static digest stands
    // in and the caller never dereferences null. The reference is into the person list, which the
    // next Run clears.
    const TPersData& Person(const std::string& key) const {
        const TPersData* person = all.Find(key);
        EXPECT_NE(person, nullptr) << key;
        static const TPersData none("", "", "", false);
        return person != nullptr ? *person : none;
    }
    // The keys of LivingPersons, in order, joined by commas.
    std::string Living() const {
        // Each key is followed by its comma, so two persons give "I1,I2," and an empty list gives
        // an empty text. A record without an identifier would show as a lone comma.
        std::string keys;
        living.ForEach([&](const std::string& key, TPersData*) { keys += key + ","; });
        return keys;
    }
    // Same form as Living(). The second argument is not used, so the lambda takes it as a plain
    // void pointer.
    std::string Families() const {
        std::string keys;
        families.ForEach([&](const std::string& key, void*) { keys += key + ","; });
        return keys;
    }

    std::string bytes;
    // Read at the time of Run, not at construction; one test switches a flag on in between.
    TPruneOptions options;
    PersonList all;
    // Shared by both passes: Run writes it, FindFamilies reads it, and a test may take someone off
    // it in between.
    TLivingList living;
    FamilyList families;
    CautionList cautions;
};

// A dated birth beats a christening in either order, and a birth without a date leaves the
// christening to serve. Of two christenings the first counts, but of two names the last. A death
// date without a birth date leaves the label empty.
TEST(Analysis, DigestTakesDatesNamesAndMarkersByTheirRules) {
    struct Case {
        Lines record;  // the lines after "0 @I1@ INDI"
        const char* birth;
        const char* death;
        const char* label;
    };
    // A DATE deeper inside the event counts too: 1900 under BIRT is replaced by the 1 JAN 1950 of
    // its source citation four levels down. A BIRT that is itself inside another event, as under
    // RESI, gives no date.
    const std::vector<Case> cases = {
        {{"1 NAME John /Smith/", "1 BIRT", "2 DATE 12 MAR 1920", "1 CHR", "2 DATE 20 MAR 1920"},
         "12 MAR 1920",
         "",
         "Smith, John  (12 MAR 1920-)"},
        {{"1 CHR", "2 DATE 1901", "1 BIRT", "2 DATE 1900"}, "1900", "", " (1900-)"},
        {{"1 BIRT", "2 PLAC London", "1 CHR", "2 DATE 1901"}, "1901", "", " (1901-)"},
        {{"1 CHR", "2 DATE 1901", "1 CHR", "2 DATE 1902"}, "1901", "", " (1901-)"},
        {{"1 DEAT Y", "1 BURI", "2 DATE 1950"}, "", "1950", ""},
        {{"1 BIRT", "2 DATE 1900", "2 SOUR @S1@", "3 DATA", "4 DATE 1 JAN 1950"},
         "1 JAN 1950",
         "",
         " (1 JAN 1950-)"},
        {{"1 RESI", "2 BIRT", "3 DATE 1900"}, "", "", ""},
        {{"1 NAME John /Smith/", "1 NAME Johnny /Smith/"}, "", "", "Smith, Johnny "},
        {{"1 BIRT", "2 NAME Ann /Other/", "1 NAME John //"}, "", "", " , John "},
        {{"1 BIRT", "2 DATE 12 MAR 1985 \t "}, "12 MAR 1985", "", " (12 MAR 1985-)"},
        {{"1 DEAT", "2 DATE 1990", "1 BIRT", "2 DATE 1920"}, "1920", "1990", " (1920-1990)"},
    };
    // The first line of the record names the case in failure messages, so a record in this table
    // needs at least one line.
    for (const Case& c : cases) {
        Lines lines = {"0 HEAD", "0 @I1@ INDI"};
        lines.insert(lines.end(), c.record.begin(), c.record.end());
        Analysis a(lines);
        a.Run();
        const TPersData& p = a.Person("I1");
        EXPECT_EQ(p.BirthDate, c.birth) << c.record[0];
        EXPECT_EQ(p.DeathDate, c.death) << c.record[0];
        EXPECT_EQ(p.Name, c.label) << c.record[0];
    }
}

// The individual has a death dated 1800, so being listed as living can come from the marker alone.
TEST(Analysis, MarkersCountOnlyWithTheirOptionAndOutsideEvents) {
    struct Case {
        const char* line1;
        const char* line2;
        bool useNote, useInWeb, living;
    };
    // The note marker is matched by its beginning, with exact case and one space before it:
    // "!ALIVEX" counts, "!Alive" and a doubled space do not. Under RESI it counts, under BIRT it
    // does not. For INWE both N and Unknown mark the person as living, Y does not.
    const Case cases[] = {
        {"1 NOTE !ALIVE", "1 SEX M", true, false, true},
        {"1 NOTE !ALIVE", "1 SEX M", false, false, false},
        {"1 NOTE !ALIVEX", "1 SEX M", true, false, true},
        {"1 NOTE !Alive", "1 SEX M", true, false, false},
        {"1 NOTE  !ALIVE", "1 SEX M", true, false, false},
        {"1 RESI", "2 NOTE !ALIVE", true, false, true},
        {"1 BIRT", "2 NOTE !ALIVE", true, false, false},
        {"1 INWE N", "1 SEX M", false, true, true},
        {"1 INWE Unknown", "1 SEX M", false, true, true},
        {"1 INWE Y", "1 SEX M", false, true, false},
        {"1 INWE N", "1 SEX M", false, false, false},
    };
    for (const Case& c : cases) {
        TPruneOptions options;
        options.UseNoteFlag = c.useNote;
        options.UseInWebField = c.useInWeb;
        Analysis a({"0 @I1@ INDI", c.line1, c.line2, "1 DEAT", "2 DATE 1800"}, options);
        a.Run();
        EXPECT_EQ(a.Person("I1").ForcedLiving, c.living) << c.line1 << " / " << c.line2;
        EXPECT_EQ(a.Living(), c.living ? "I1," : "") << c.line1;
    }
}

TEST(Analysis, ADatelessDeathCountsOnlyWithItsOption) {
    struct Case {
        const char* name;
        Lines record;            // the lines after "0 @I1@ INDI" (line 1), born 1950 on lines 2-3
        const char* withOption;  // the reason with the option; without it the birth decides
    };
    const std::vector<Case> cases = {
        {"GEDCOM 7's DEAT Y", {"1 DEAT Y"}, "died (line 4)"},
        {"a burial without a date", {"1 BURI", "2 PLAC Leeds"}, "died (line 4)"},
        {"a cremation", {"1 CREM", "2 DATE 1990"}, "died (line 4)"},
        {"an empty DATE line", {"1 DEAT", "2 DATE"}, "died (line 4)"},
        {"a dated death later decides", {"1 BURI", "1 DEAT", "2 DATE 2001"}, "died 2001 (line 6)"},
        {"a dated death before", {"1 DEAT", "2 DATE 2001", "1 BURI"}, "died 2001 (line 5)"},
        {"a death inside another event is none", {"1 EVEN", "2 DEAT Y"}, "born 1950 (line 3)"},
    };
    for (const Case& c : cases) {
        for (bool option : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (option ? ", with the option" : ""));
            Lines lines = {"0 @I1@ INDI", "1 BIRT", "2 DATE 1950"};
            lines.insert(lines.end(), c.record.begin(), c.record.end());
            TPruneOptions options;
            options.DatelessDeath = option;
            Analysis a(lines, options);
            a.Run();
            // The expectation without the option is worked out from the reason text, so a case
            // with a dated death has to use the year 2001, and no other case may mention it.
            const bool datedDeath = std::string(c.withOption).find("2001") != std::string::npos;
            // The birth reason marks the one case that is no death at all, where the person stays
            // living with the option on as well.
            const bool dead =
                datedDeath || (option && std::string(c.withOption) != "born 1950 (line 3)");
            EXPECT_EQ(a.Living(), dead ? "" : "I1,");
            EXPECT_EQ(a.Person("I1").ReasonText(),
                      option || datedDeath ? c.withOption : "born 1950 (line 3)");
        }
    }
}

// A tag in lower case and a header at level 1 open no record. I3 is the last record and no TRLR
// follows it, so the end of the input has to close it.
TEST(Analysis, OnlyLevelZeroIndiHeadersStartADigest) {
    Analysis a({"0 @I1@ indi", "1 @I2@ INDI", "0 @I3@ INDI", "1 NAME Last /Record/"});
    a.Run();
    EXPECT_EQ(a.all.Count(), 1u) << "the record at the end without trailer counts";
    EXPECT_EQ(a.Person("I3").Name, "Record, Last ");
}

// Calls the rule on digests built by hand, with 1917 as the birth threshold and 1937 as the family
// threshold. A forced mark beats a death, and a death beats a recent birth.
TEST(LivingTest, DecidesByDeathMarkersAndThresholdKeys) {
    struct Case {
        const char* birth;
        const char* family;
        const char* death;
        bool forced, noDateLive, living;
    };
    // The threshold itself is living: 1917 passes, 31 DEC 1916 and BEF 1917 fall below. A birth in
    // 1850 is outweighed by a family event in 1940 but not by one in 1936. The undated rule needs
    // both dates absent, so neither a family date of 1900 nor the birth "Abt. 1950" profits from
    // it.
    const Case cases[] = {
        {"1917", "", "", false, false, true},
        {"12 MAR 1917", "", "", false, false, true},
        {"31 DEC 1916", "", "", false, false, false},
        {"BEF 1917", "", "", false, false, false},
        {"ABT 1917", "", "", false, false, true},
        {"AFT 1917", "", "", false, false, true},
        {"1850", "1940", "", false, false, true},
        {"1850", "1936", "", false, false, false},
        {"1950", "", "2001", false, false, false},
        {"1800", "", "1870", true, false, true},
        {"", "", "", false, false, false},
        {"", "", "", false, true, true},
        {"", "1900", "", false, true, false},
        {"Abt. 1950", "", "", false, true, false},
    };
    for (const Case& c : cases) {
        TPersData p(c.birth, c.death, "", c.forced);
        p.FamilyEventDate = c.family;
        LivingRules rules{c.noDateLive, "1917", "1937"};
        EXPECT_EQ(p.IsLiving(rules), c.living) << c.birth << "|" << c.family << "|" << c.death;
    }
}

// I2 is the one kept off the list. The key of the year 0800 starts with a space, as the date-key
// command prints it, and a space sorts below the digits. The undated I3 gets through.
TEST(LivingTest, EmptyStartDateLetsEveryDigitKeyThrough) {
    TPruneOptions options;
    options.StartDate = "";
    Analysis a({"0 @I1@ INDI", "1 BIRT", "2 DATE 1066", "0 @I2@ INDI", "1 BIRT", "2 DATE 0800",
                "0 @I3@ INDI"},
               options);
    a.Run();
    EXPECT_EQ(a.Living(), "I1,I3,");
}

// I1, born 1910, takes the marriage date of 1940, and so does I2, who has no birth date. I3, born
// 1945, does not. I4 is read after the family and gets nothing, and I9 has no record at all.
TEST(FamilyDates, HandOverToSpousesReadBeforeWhenLaterThanBirth) {
    Analysis a({"0 @I1@ INDI", "1 BIRT",      "2 DATE 1910", "0 @I2@ INDI", "0 @I3@ INDI",
                "1 BIRT",      "2 DATE 1945", "0 @F1@ FAM",  "1 HUSB @I1@", "1 WIFE @I2@",
                "1 MARR",      "2 DATE 1940", "0 @F2@ FAM",  "1 HUSB @I3@", "1 WIFE @I9@",
                "1 MARR",      "2 DATE 1940", "0 @F3@ FAM",  "1 HUSB @I4@", "1 MARR",
                "2 DATE 1950", "0 @I4@ INDI"});
    a.Run();
    EXPECT_EQ(a.Person("I1").FamilyEventDate, "1940");
    EXPECT_EQ(a.Person("I2").FamilyEventDate, "1940");
    EXPECT_EQ(a.Person("I2").Name, " (m/d 1940-)");
    EXPECT_EQ(a.Person("I3").FamilyEventDate, "") << "married before the recorded birth";
    EXPECT_EQ(a.Person("I4").FamilyEventDate, "") << "record after the family";
    // I1 is living through the family date, since a birth in 1910 is below the default threshold;
    // I3 is living through the birth in 1945.
    EXPECT_EQ(a.Living(), "I1,I2,I3,");
}

// Order in the file decides, not the later year: I1 has marriages in 1960 and then 1940, and ends
// with 1940. Within a family the last event replaces the earlier ones, even when it has no date.
TEST(FamilyDates, LastEventDecidesAndLastFamilyWins) {
    Analysis a({"0 @I1@ INDI", "1 DEAT",      "2 DATE 1990", "0 @I2@ INDI", "0 @I3@ INDI",
                "0 @F1@ FAM",  "1 HUSB @I1@", "1 MARR",      "2 DATE 1960", "0 @F2@ FAM",
                "1 HUSB @I1@", "1 MARR",      "2 DATE 1940", "0 @F3@ FAM",  "1 WIFE @I2@",
                "1 MARR",      "2 DATE 1940", "1 DIVO",      "0 @F4@ FAM",  "1 WIFE @I3@",
                "1 MARR",      "2 DATE 1940", "1 DIVO",      "2 DATE 1950", "0 @I4@ INDI",
                "0 @F5@ FAM",  "1 WIFE @I4@", "1 MARR",      "2 DATE 1930", "1 DIV",
                "2 DATE 1950"});
    a.Run();
    EXPECT_EQ(a.Person("I1").FamilyEventDate, "1940");
    EXPECT_EQ(a.Person("I1").Name, " (m/d 1940-1990)");
    EXPECT_EQ(a.Person("I2").FamilyEventDate, "") << "the undated last event hands nothing over";
    EXPECT_EQ(a.Person("I3").FamilyEventDate, "1950");
    EXPECT_EQ(a.Person("I4").FamilyEventDate, "1950") << "DIV, as files write it, counts too";
}

// StripChar gives an empty text for a value without the at sign, which is also the key of a record
// without an identifier. The family must not take the two for a match and hand over its date.
TEST(FamilyDates, ValueWithoutAtSignNeverReachesARecordWithoutIdentifier) {
    Analysis a(
        {"0 INDI", "1 NAME No /Id/", "0 @F1@ FAM", "1 HUSB I1", "1 WIFE", "1 MARR", "2 DATE 1990"});
    a.Run();
    EXPECT_EQ(a.Person("").FamilyEventDate, "");
    EXPECT_EQ(a.Living(), "");
}

// The day is too large for a 32-bit number, so the date cannot be turned into a key. The place
// named depends on which step needed the key first.
TEST(Analysis, BadDayEndsThePassWithWhereAndASafeExcerpt) {
    struct Case {
        Lines lines;
        std::string where;
    };
    const Case cases[] = {
        {{"0 @I1@ INDI", "1 BIRT", "2 DATE 99999999999 JAN 1901 AND \x1b]0;x\x07\x1b[2J 1991"},
         "family.ged: individual I1: "},
        {{"0 @I1@ INDI", "1 BIRT", "2 DATE 1880", "0 @F1@ FAM", "1 HUSB @I1@", "1 MARR",
          "2 DATE 99999999999 JAN 1901"},
         "family.ged:4: "},
        // Handed over without a comparison, the date is keyed by the living test's last step.
        {{"0 @I1@ INDI", "0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE 99999999999 JAN 1901"},
         "family.ged: individual I1: "},
    };
    for (const Case& c : cases) {
        Analysis a(c.lines);
        try {
            a.Run();
            // ADD_FAILURE lets the remaining cases run, where FAIL would leave the test.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            std::string message = e.what();
            EXPECT_NE(message.find(c.where), std::string::npos) << message;
            EXPECT_NE(message.find("99999999999 JAN 1901"), std::string::npos) << message;
            // The excerpt quotes the file, but escape and bell bytes must not reach the message.
            EXPECT_EQ(message.find_first_of("\x1b\x07"), std::string::npos) << message;
        }
    }
}

// Keys are made when a rule needs them, so a date that cannot be converted is harmless as long as
// something else decides first.
TEST(Analysis, DatesNoRuleComparesAreNeverKeyed) {
    const std::string bad = "2 DATE 99999999999 JAN 1960";
    // Spouses read after the family; a spouse whose death decides; a birth that decides before
    // the family date is compared; thresholds no individual reaches.
    Analysis later({"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", bad, "0 @I1@ INDI"});
    Analysis dead(
        {"0 @I1@ INDI", "1 DEAT", "2 DATE 1950", "0 @F1@ FAM", "1 WIFE @I1@", "1 DIV", bad});
    // I2 has the bad birth date, but the dated death settles the matter before the birth is looked
    // at.
    Analysis born({"0 @I1@ INDI", "1 BIRT", "2 DATE 1990", "0 @I2@ INDI", "1 BIRT",
                   "2 DATE 99999999999 JAN 1960", "1 DEAT", "2 DATE 2000"});
    // Both thresholds are unusable here. The run still succeeds because its single individual is
    // forced living by the note, which comes before any comparison.
    TPruneOptions noThresholds;
    noThresholds.StartDate = "99999999999 JAN 1917";
    noThresholds.FamilyDate = "99999999999 JAN 1937";
    Analysis forced({"0 @I1@ INDI", "1 NOTE !ALIVE", "1 BIRT", "2 DATE 1800"}, noThresholds);
    forced.options.UseNoteFlag = true;
    for (Analysis* a : {&later, &dead, &born, &forced}) {
        EXPECT_NO_THROW(a->Run()) << a->bytes;
    }
    // The date is still handed over and shown as written, because the label uses the text and not
    // the key.
    EXPECT_EQ(dead.Person("I1").Name, " (m/d 99999999999 JAN 1960-1950)");
    EXPECT_EQ(born.Living(), "I1,");
    EXPECT_EQ(forced.Living(), "I1,");
}

// Text joined to a DATE value goes on continuation lines of the output: the date published is
// the DATE line's own text, and that is what the rules and the signs must judge.
TEST(Analysis, DatesAreJudgedByTheTextOfTheirOwnLine) {
    using namespace std::string_literals;
    struct Case {
        const char* name;
        Lines record;  // the lines after "0 @I1@ INDI"
        const char* living;
        const char* label;
    };
    // Records that begin with a FAM header close I1 as an empty record and then hand their
    // marriage date back to it. The NUL line needs the s suffix: as a plain literal it would end
    // at its first byte.
    const std::vector<Case> cases = {
        {"joined line",
         {"1 NAME John /Smith/", "1 BIRT", "2 DATE 12 MAR 1990", "(from the family bible)"},
         "I1,",
         "Smith, John  (12 MAR 1990-)"},
        {"stray CR",
         {"1 BIRT", "2 DATE 12 MAR 1990\r(from the family bible)"},
         "I1,",
         " (12 MAR 1990-)"},
        {"line of NUL bytes",
         {"1 BIRT", "2 DATE 12 MAR 1990", "\0\0\0"s},
         "I1,",
         " (12 MAR 1990-)"},
        {"padded before the join", {"1 CHR", "2 DATE 1990 \t", "(x)"}, "I1,", " (1990-)"},
        {"marriage date",
         {"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE 1990", "(church wedding)"},
         "I1,",
         " (m/d 1990-)"},
        // An empty DATE line is no death date, whatever follows it.
        {"empty death date",
         {"1 BIRT", "2 DATE 1990", "1 DEAT", "2 DATE", "(died 1991)"},
         "I1,",
         " (1990-)"},
        // A year in the joined text raises no sign either.
        {"own event", {"1 RESI", "2 DATE 1870", "(checked 2001)"}, "", ""},
        {"birth", {"1 BIRT", "2 DATE 1850", "(or 1990?)"}, "", " (1850-)"},
        {"family date",
         {"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE 1900", "(renewed 1990)"},
         "",
         " (m/d 1900-)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines = {"0 HEAD", "0 @I1@ INDI"};
        lines.insert(lines.end(), c.record.begin(), c.record.end());
        Analysis a(lines);
        a.Run();
        EXPECT_EQ(a.Living(), c.living);
        EXPECT_EQ(a.Person("I1").Name, c.label);
        // Years such as 2001 or 1990 in the joined text would suggest a living person, so this
        // count shows they were not read as part of the date.
        EXPECT_EQ(a.cautions.Count(), 0u);
    }
}

// A family is refused as soon as one member is not on the living list. F4 fails through I4 and F5
// through I9, who has no record. F2 has no members and passes. In F3 the pointer to I4 is in a
// note under WIFE and does not count as a member.
TEST(LivingFamilies, AcceptFamiliesWithoutMembersOutsideTheLivingList) {
    Analysis a({"0 @I1@ INDI",   "1 NOTE !ALIVE", "0 @I2@ INDI", "1 NOTE !ALIVE", "0 @I3@ INDI",
                "1 NOTE !ALIVE", "0 @I4@ INDI",   "0 @F1@ FAM",  "1 HUSB @I1@",   "1 WIFE @I2@",
                "1 CHIL @I3@",   "0 @F2@ FAM",    "1 MARR",      "2 DATE 1990",   "0 @F3@ FAM",
                "1 HUSB @I1@",   "1 WIFE",        "2 NOTE @I4@", "0 @F4@ FAM",    "1 HUSB @I1@",
                "1 CHIL @I4@",   "0 @F5@ FAM",    "1 WIFE @I2@", "1 CHIL @I9@",   "0 @F6@ FAM",
                "1 WIFE @I2@"},
               TPruneOptions{.UseNoteFlag = true});
    a.Run();
    EXPECT_EQ(a.Living(), "I1,I2,I3,");
    a.FindFamilies();
    EXPECT_EQ(a.Families(), "F1,F2,F3,F6,");

    // Taking I2 off the list also rules out F1 and F6, where I2 is the wife.
    a.living.RemoveFirst("I2");
    a.FindFamilies();
    EXPECT_EQ(a.Families(), "F2,F3,") << "the list is rebuilt from the moved living list";
    EXPECT_EQ(a.all.Count(), 4u) << "the family pass digests nobody";
}

TEST(Names, ReformatReadableAndStripCharTables) {
    // The surname moves to the front and what follows the closing slash is lost, so "Jr"
    // disappears. The value stays as it is without a given name before the slashes or without a
    // closing slash.
    const std::pair<const char*, const char*> names[] = {
        {"John /Smith/", "Smith, John "}, {"John Henry /Smith/ Jr", "Smith, John Henry "},
        {"John //", " , John "},          {"/Smith/", "/Smith/"},
        {"John Smith", "John Smith"},     {"John /Smith", "John /Smith"},
    };
    for (auto [value, expected] : names) {
        EXPECT_EQ(ReformatName(value), expected) << value;
    }
    // Slashes are dropped, underscores become spaces, and runs of blanks, tabs or a joined line's
    // CR shrink to one space. A space is put in where a slash alone parted two words, as in
    // "/Kamanawa/II".
    const std::pair<const char*, const char*> readable[] = {
        {"John /Smith/ Jr.", "John Smith Jr."},
        {"Albert of_Yugoslavia //", "Albert of Yugoslavia"},
        {"Anne Dorothy Maltoft-Nielsen//", "Anne Dorothy Maltoft-Nielsen"},
        {"/Kamanawa/II", "Kamanawa II"},
        {"  John   Henry\t/Smith/  ", "John Henry Smith"},
        {"John Smith", "John Smith"},
        {"Mary /Ann/\rjoined", "Mary Ann joined"},
        {"//", ""},
    };
    for (auto [value, expected] : readable) {
        EXPECT_EQ(ReadableName(value), expected) << value;
    }
    // A value that does not contain the character gives an empty text, not the value itself: "I12"
    // becomes empty while "@I12@" becomes "I12".
    const std::pair<const char*, const char*> strips[] = {
        {"@I12@", "I12"}, {"I12", ""}, {"see @I1@", "see I1"}, {"@@", ""}};
    for (auto [value, expected] : strips) {
        EXPECT_EQ(StripChar('@', value), expected) << value;
    }
}

}  // namespace
}  // namespace kinshade
