// Why each person counts as living, and the signs that someone the rules publish may be alive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gedcom/ReadGed.h"
#include "passes/AnalysisPass.h"
#include "passes/Signs.h"
#include "platform/Error.h"
#include "platform/InputSource.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using Lines = std::vector<std::string>;
using test::CrLf;

// An analysis over lines in memory (line 1 is the first of them).
struct Analysed {
    explicit Analysed(const Lines& lines, TPruneOptions options = {}) : options(options) {
        TReadGed input(MemoryInput("tree.ged", CrLf(lines)));
        AnalysisPass(options, nullptr).Run(input, all, living, cautions);
    }
    uint32_t Position(const std::string& id) const {
        return static_cast<uint32_t>(all.IndexOf(id));
    }
    const TPersData& Person(const std::string& id) const { return *all.Find(id); }
    // The person's cautions as "code:line:relative" joined by spaces.
    std::string Cautions(const std::string& id) const {
        std::string text;
        for (const auto& [p, c] : cautions.Of(Position(id))) {
            if (!text.empty()) {
                text += ' ';
            }
            text += CodeName(c.Code);
            text += ':';
            text += std::to_string(c.Line);
            if (!c.Relative.empty()) {
                text += ':';
                text += c.Relative;
            }
        }
        return text;
    }

    TPruneOptions options;
    PersonList all;
    TLivingList living;
    CautionList cautions;
};

TPruneOptions Markers() {
    TPruneOptions options;
    options.UseNoteFlag = options.UseInWebField = options.NoDateLive = true;
    return options;
}

TEST(Reasons, EachStepOfTheTestWithItsEvidenceLine) {
    struct Case {
        const char* name;
        Lines lines;  // the individual "I1" and what it needs
        ReasonCode reason;
        uint32_t line;  // of the evidence the words give
        std::string words;
    };
    const Case cases[] = {
        {"Note",
         {"0 @I1@ INDI", "1 BIRT", "2 DATE 1800", "1 NOTE !ALIVE"},
         ReasonCode::MarkerNote,
         4,
         "!ALIVE note (line 4)"},
        {"InWeb",
         {"0 @I1@ INDI", "1 INWE N", "1 NOTE !ALIVE"},
         ReasonCode::MarkerInWeb,
         2,
         "INWE field (line 2)"},
        {"Death",
         {"0 @I1@ INDI", "1 BIRT", "2 DATE 1990", "1 BURI", "2 DATE 1991"},
         ReasonCode::Death,
         5,
         "died 1991 (line 5)"},
        {"Undated", {"0 @I1@ INDI", "1 NAME A /B/"}, ReasonCode::Undated, 0, "undated"},
        {"Birth",
         {"0 @I1@ INDI", "1 CHR", "2 DATE 12 MAR 1947"},
         ReasonCode::Birth,
         3,
         "born 12 MAR 1947 (line 3)"},
        {"Family",
         {"0 @I1@ INDI", "1 BIRT", "2 DATE 1900", "0 @F1@ FAM", "1 WIFE @I1@", "1 MARR",
          "2 DATE 1950"},
         ReasonCode::Family,
         7,
         "married or divorced 1950 (line 7)"},
        {"Old", {"0 @I1@ INDI", "1 BIRT", "2 DATE 1850"}, ReasonCode::Old, 0, "below thresholds"},
    };
    for (const Case& c : cases) {
        Analysed a(c.lines, Markers());
        const TPersData& person = a.Person("I1");
        EXPECT_EQ(person.Reason, c.reason) << c.name;
        EXPECT_EQ(person.ReasonText(), c.words) << c.name;
        EXPECT_EQ(a.living.Contains("I1"), TPersData::IsLivingReason(c.reason)) << c.name;
    }
}

TEST(Cautions, EachSignWithItsEvidence) {
    struct Case {
        const char* name;
        Lines lines;           // about "I1", who the rules publish
        std::string cautions;  // of I1: "code:line[:relative]"
    };
    const Case cases[] = {
        {"UnreadableBirth",
         {"0 @I1@ INDI", "1 BIRT", "2 DATE ABT. 1956"},
         "unreadable-date:3:BIRT"},
        {"UnreadableRangeOld", {"0 @I1@ INDI", "1 BIRT", "2 DATE BET. 1824 - 1826"}, ""},
        {"Residence", {"0 @I1@ INDI", "1 RESI", "2 DATE 2002", "2 PLAC Leeds"}, "own-event:3:RESI"},
        {"CitationHidesBirth",
         {"0 @I1@ INDI", "1 BIRT", "2 DATE 1950", "2 SOUR @S1@", "3 DATA", "4 DATE 1 JAN 1850"},
         "own-event:3:BIRT"},
        {"EditDatesSayNothing",
         {"0 @I1@ INDI", "1 CHAN", "2 DATE 2020", "1 ENDL", "2 DATE 1990", "1 SLGC", "2 DATE 1995"},
         ""},
        {"FamilyBeforeSpouse",
         {"0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE 1965", "0 @I1@ INDI"},
         "family-date:4:F1"},
        {"LaterFamilyOlder",
         {"0 @I1@ INDI", "0 @F1@ FAM", "1 HUSB @I1@", "1 MARR", "2 DATE 1965", "0 @F2@ FAM",
          "1 HUSB @I1@", "1 MARR", "2 DATE 1920"},
         "family-date:5:F1"},
        {"Child",
         {"0 @I1@ INDI", "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I1@", "1 CHIL @I7@", "0 @I7@ INDI",
          "1 BIRT", "2 DATE 1947"},
         "child:8:I7"},
        {"SpouseLivingByBirth",
         {"0 @I1@ INDI", "0 @I2@ INDI", "1 BIRT", "2 DATE 1930", "0 @F1@ FAM", "1 WIFE @I1@",
          "1 HUSB @I2@"},
         "spouse:4:I2"},
        {"ParentThroughFamc",
         {"0 @I1@ INDI", "1 FAMC @F1@", "0 @I3@ INDI", "1 BIRT", "2 DATE 1900", "0 @F1@ FAM",
          "1 HUSB @I3@"},
         "estimated-birth:5:I3 parent:5:I3"},
        {"Sibling",
         {"0 @F1@ FAM", "1 CHIL @I1@", "1 CHIL @I4@", "0 @I1@ INDI", "0 @I4@ INDI", "1 BIRT",
          "2 DATE 1925"},
         "sibling:7:I4"},
        {"ResnInAnyCase", {"0 @I1@ INDI", "1 RESN  Confidential, LOCKED "}, "resn:2"},
        {"ResnLockedOnly", {"0 @I1@ INDI", "1 RESN locked"}, ""},
        {"ResnDespiteDeath", {"0 @I1@ INDI", "1 DEAT", "1 RESN PRIVACY"}, "resn:3"},
        {"WithheldName", {"0 @I1@ INDI", "1 NAME  living /Smith/"}, "withheld-name:2"},
        {"DatelessDeathGivesNone",
         {"0 @I1@ INDI", "1 DEAT Y", "1 RESI", "2 DATE 2002", "1 NAME Private"},
         ""},
        {"BornBeforeThresholdNoCensus",
         {"0 @I1@ INDI", "1 BIRT", "2 DATE 1865", "1 CENS", "2 DATE 1939", "1 FAMC @F1@",
          "0 @F1@ FAM", "1 CHIL @I1@", "1 CHIL @I4@", "0 @I4@ INDI", "1 BIRT", "2 DATE 1930"},
         ""},
    };
    for (const Case& c : cases) {
        Analysed a(c.lines);
        ASSERT_FALSE(a.living.Contains("I1")) << c.name;
        EXPECT_EQ(a.Cautions("I1"), c.cautions) << c.name;
    }
}

// Lines of a family: "0 @F1@ FAM", its husband, wife and children, and a marriage date.
Lines Family(const std::string& id, const std::string& husband, const std::string& wife,
             const std::vector<std::string>& children, const std::string& married = {}) {
    Lines lines{"0 @" + id + "@ FAM"};
    if (!husband.empty()) {
        lines.push_back("1 HUSB @" + husband + "@");
    }
    if (!wife.empty()) {
        lines.push_back("1 WIFE @" + wife + "@");
    }
    if (!married.empty()) {
        lines.push_back("1 MARR");
        lines.push_back("2 DATE " + married);
    }
    for (const std::string& child : children) {
        lines.push_back("1 CHIL @" + child + "@");
    }
    return lines;
}

// An individual with a sex and, when given, a birth date and a death: "Y" for one without a date.
Lines Person(const std::string& id, char sex, const std::string& born = {},
             const std::string& died = {}) {
    Lines lines{"0 @" + id + "@ INDI", std::string("1 SEX ") + sex};
    if (!born.empty()) {
        lines.push_back("1 BIRT");
        lines.push_back("2 DATE " + born);
    }
    if (died == "Y") {
        lines.push_back("1 DEAT Y");
    } else if (!died.empty()) {
        lines.push_back("1 DEAT");
        lines.push_back("2 DATE " + died);
    }
    return lines;
}

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST(Cautions, BirthsEstimatedAcrossGenerationsAndSignsThatCarry) {
    struct Case {
        const char* name;
        Lines lines;
        const char* person;
        std::string cautions;  // the listing's words, joined by "; "
    };
    const Case cases[] = {
        {"GreatGrandsonOfACoupleMarried1920",
         Joined({Person("I3", 'M'), Person("I2", 'F'), Person("I4", 'M'), Person("I5", 'F'),
                 Person("I6", 'M'), Family("F1", "I3", "I2", {"I4"}, "1 JAN 1920"),
                 Family("F2", "I4", "", {"I5"}), Family("F3", "", "I5", {"I6"})}),
         "I6",
         "great-grandson of I3, married 1920 (line 15): born 1959 or later; parent I5, "
         "granddaughter of I3, married 1920 (line 15): born 1939 or later"},
        {"UndatedChildOfAMotherBorn1955",
         Joined({Person("I1", 'F', "1955"), Person("I2", 'U'), Family("F1", "", "I1", {"I2"})}),
         "I2", "child of I1, born 1955 (line 4): born 1975 or later; parent I1 born 1955 (line 4)"},
        {"OldCoupleGivesNoSign",
         Joined({Person("I1", 'M'), Person("I2", 'M'), Family("F1", "I1", "", {"I2"}, "1850")}),
         "I2", ""},
        {"ADatedDeathBreaksTheChain",
         Joined({Person("I1", 'F', "1955"), Person("I2", 'M', "", "1960"), Person("I3", 'M'),
                 Family("F1", "", "I1", {"I2"}), Family("F2", "I2", "", {"I3"})}),
         "I3", ""},
        {"AnUndatedDeathDoesNot",
         Joined({Person("I1", 'F', "1955"), Person("I2", 'M', "", "Y"), Person("I3", 'M'),
                 Family("F1", "", "I1", {"I2"}), Family("F2", "I2", "", {"I3"})}),
         "I3",
         "grandson of I1, born 1955 (line 4): born 1995 or later; parent I2, son of I1, born 1955 "
         "(line 4): born 1975 or later"},
        // A year of birth mistyped far ahead: nobody is born after this year.
        {"NoEstimateInTheFuture",
         Joined({Person("I1", 'F', "2990"), Person("I2", 'M'), Person("I3", 'M'),
                 Family("F1", "", "I1", {"I2"}), Family("F2", "I2", "", {"I3"})}),
         "I3", ""},
        {"SpouseWithAnUnreadableRecentBirth",
         Joined({Person("I1", 'F', "ABT. 1954"), Person("I2", 'M'), Family("F1", "I2", "I1", {})}),
         "I2",
         "husband of I1, born ABT. 1954 (line 4): born 1934 or later; spouse I1 born 1954 (line "
         "4)"},
        {"SignsCarryFromSpouseToSpouse",
         Joined({Person("I1", 'F', "ABT. 1940"), Person("I2", 'M'), Person("I3", 'F'),
                 Person("I4", 'M'), Family("F1", "I2", "I1", {}), Family("F2", "I2", "I3", {}),
                 Family("F3", "I4", "I3", {})}),
         "I4", "spouse I3, wife of I2, husband of I1, born ABT. 1940: born 1920 or later (line 4)"},
        {"SpouseWithAnEstimatedBirth",
         Joined({Person("I1", 'M', "1950"), Person("I2", 'M'), Person("I3", 'F'),
                 Family("F1", "I1", "", {"I2"}), Family("F2", "I2", "I3", {})}),
         "I3",
         "wife of I2, son of I1, born 1950 (line 4): born 1950 or later; spouse I2, son of I1, "
         "born 1950 (line 4): born 1970 or later"},
        {"FamilyLoopEnds",
         Joined({Person("I1", 'M'), Person("I2", 'M'), Person("I3", 'M'),
                 Family("F1", "I1", "", {"I2"}, "1910"), Family("F2", "I2", "", {"I3"}),
                 Family("F3", "I3", "", {"I2"})}),
         "I3",
         "grandson of I1, married 1910 (line 10): born 1929 or later; parent I2, son of I1, "
         "married 1910 (line 10): born 1909 or later"},
    };
    for (const Case& c : cases) {
        Analysed a(c.lines);
        std::string found;
        for (const auto& [p, caution] : a.cautions.Of(a.Position(c.person))) {
            found += (found.empty() ? "" : "; ") + CautionText(caution);
        }
        EXPECT_EQ(found, c.cautions) << c.name;
    }
}

TEST(Cautions, NoneForTheLivingAndTheTextsShowTheEvidence) {
    Analysed a({"0 @I1@ INDI", "1 BIRT", "2 DATE 1960", "1 RESN privacy", "0 @I2@ INDI",
                "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I2@", "1 CHIL @I7@", "0 @I7@ INDI", "1 BIRT",
                "2 DATE 12 MAR 1947", "1 RESN privacy"});
    EXPECT_EQ(a.Cautions("I1"), "") << "living by the rules: nothing to caution";
    const auto found = a.cautions.Of(a.Position("I2"));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(CautionText(found[0].second), "child I7 born 1947 (line 12)");
    EXPECT_EQ(found[0].second.Text, "12 MAR 1947");
}

TEST(Cautions, CautiousJudgingAddsTheCautionedInFileOrder) {
    Lines lines = {"0 @I1@ INDI", "1 RESN privacy", "0 @I2@ INDI", "1 BIRT",     "2 DATE 1950",
                   "0 @I3@ INDI", "1 RESI",         "2 DATE 2001", "0 @I4@ INDI"};
    Analysed plain(lines);
    EXPECT_EQ(plain.living.Count(), 1u);
    TPruneOptions cautious;
    cautious.Cautious = true;
    Analysed careful(lines, cautious);
    std::string keys;
    careful.living.ForEach([&](const std::string& key, TPersData*) { keys += key + ","; });
    EXPECT_EQ(keys, "I1,I2,I3,");
    EXPECT_EQ(careful.Person("I1").Reason, ReasonCode::Caution);
    EXPECT_EQ(careful.Person("I2").Reason, ReasonCode::Birth);
    EXPECT_EQ(careful.Person("I4").Reason, ReasonCode::Old);
}

TEST(Signs, YearsPrivacyAndWithheldNames) {
    const std::pair<const char*, int> years[] = {{"ABT. 1956", 1956},  {"BET. 1924 - 1926", 1926},
                                                 {"c 1950", 1950},     {"1950?", 1950},
                                                 {"12/03/1985", 1985}, {"12345", 0},
                                                 {"AD 800", 800},      {"", 0}};
    for (auto [text, year] : years) {
        EXPECT_EQ(YearIn(text), year) << text;
    }
    EXPECT_EQ(ThresholdYear("1917"), 1917);
    EXPECT_EQ(ThresholdYear("AFT 1936"), 1936);
    EXPECT_TRUE(AsksForPrivacy("CONFIDENTIAL, LOCKED"));
    EXPECT_TRUE(AsksForPrivacy(" locked ,privacy"));
    EXPECT_FALSE(AsksForPrivacy("locked"));
    EXPECT_FALSE(AsksForPrivacy("privacy please"));
    EXPECT_TRUE(IsWithheldName("Living"));
    EXPECT_TRUE(IsWithheldName(" PRIVATE /Smith/"));
    EXPECT_FALSE(IsWithheldName("Livingstone /David/"));
}

TEST(Cautions, RealFilesJudgedByTheRulesAloneUnlessCautious) {
    KINSHADE_REQUIRE_SHARED_DATA();
    size_t cautioned = 0;
    for (const auto& path : test::SharedGedcomFiles()) {
        SCOPED_TRACE(path.filename().string());
        TPruneOptions options;
        options.NoDateLive = options.UseNoteFlag = true;
        PersonList all;
        TLivingList living;
        CautionList cautions;
        try {
            TReadGed input(path.string());
            AnalysisPass(options, nullptr).Run(input, all, living, cautions);
        } catch (const Error&) {
            continue;  // a file the reader refuses
        }
        // Off, the living are exactly those the rules accept; on, the cautioned join them.
        LivingRules rules(options.NoDateLive, options.StartDate, options.FamilyDate);
        for (uint32_t p = 0; p < all.Slots(); ++p) {
            bool byRules = all.Object(p)->IsLiving(rules);
            EXPECT_EQ(living.Contains(all.Key(p)), byRules) << all.Key(p);
            EXPECT_FALSE(byRules && cautions.Has(p)) << all.Key(p);
        }
        options.Cautious = true;
        PersonList allCautious;
        TLivingList livingCautious;
        CautionList again;
        TReadGed input(path.string());
        AnalysisPass(options, nullptr).Run(input, allCautious, livingCautious, again);
        EXPECT_EQ(livingCautious.Count(), living.Count() + cautions.People());
        cautioned += cautions.People();
    }
    EXPECT_GT(cautioned, 0u) << "the shared files hold people with signs of life";
}

}  // namespace
}  // namespace kinshade
