// The words and names of every reason and sign code, as the listing and the JSON report give them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "passes/PersData.h"
#include "passes/Signs.h"

namespace kinshade {
namespace {

TEST(CodeWords, EverySignInTheListing) {
    struct Case {
        Caution caution;
        const char* name;
        const char* words;
    };
    const Case cases[] = {
        {{CautionCode::UnreadableDate, 7, "ABT. 1956", "BIRT", 1956},
         "unreadable-date",
         "unreadable birth date ABT. 1956 (line 7)"},
        {{CautionCode::UnreadableDate, 7, "ABT. 1956", "CHR", 1956},
         "unreadable-date",
         "unreadable christening date ABT. 1956 (line 7)"},
        // The listing names the tag only when it is written as the standard spells it.
        {{CautionCode::UnreadableDate, 7, "ABT. 1956", "chr", 1956},
         "unreadable-date",
         "unreadable birth date ABT. 1956 (line 7)"},
        {{CautionCode::OwnEvent, 88, "2002", "RESI", 2002}, "own-event", "RESI 2002 (line 88)"},
        {{CautionCode::FamilyDate, 402, "1965", "F3", 1965},
         "family-date",
         "family F3 married or divorced 1965 (line 402)"},
        {{CautionCode::EstimatedBirth, 88, "1920", "I3", 1959, "great-grandson of I3, married 1920",
          true},
         "estimated-birth",
         "great-grandson of I3, married 1920 (line 88): born 1959 or later"},
        {{CautionCode::Child, 4410, "12 MAR 1947", "I7", 1947},
         "child",
         "child I7 born 1947 (line 4410)"},
        {{CautionCode::Child, 88, "1920", "I7", 1939, "son of I3, married 1920", true},
         "child",
         "child I7, son of I3, married 1920 (line 88): born 1939 or later"},
        {{CautionCode::Spouse, 4, "ABT. 1954", "I5", 1954, "husband of I9, born ABT. 1954"},
         "spouse",
         "spouse I5, husband of I9, born ABT. 1954 (line 4)"},
        {{CautionCode::Spouse, 4, "1930", "I2", 1930}, "spouse", "spouse I2 born 1930 (line 4)"},
        {{CautionCode::Parent, 5, "1900", "I3", 1900}, "parent", "parent I3 born 1900 (line 5)"},
        {{CautionCode::Sibling, 0, "1925", "I4", 1925}, "sibling", "sibling I4 born 1925 (line 0)"},
        {{CautionCode::Resn, 95, "privacy", {}, 0}, "resn", "RESN privacy (line 95)"},
        {{CautionCode::WithheldName, 2, "Living /Doe/", {}, 0},
         "withheld-name",
         "name Living /Doe/ (line 2)"},
    };
    std::set<CautionCode> seen;
    for (const Case& c : cases) {
        EXPECT_EQ(CodeName(c.caution.Code), c.name) << c.words;
        EXPECT_EQ(CautionText(c.caution), c.words);
        seen.insert(c.caution.Code);
    }
    EXPECT_EQ(seen.size(), 10u) << "a sign code without a case here";
}

TEST(CodeWords, EveryReasonInTheListing) {
    struct Case {
        ReasonCode reason;
        const char* name;
        const char* words;
    };
    // One person with every kind of evidence: each reason picks its own.
    const Case cases[] = {
        {ReasonCode::None, "none", ""},
        {ReasonCode::MarkerNote, "marker-note", "!ALIVE note (line 3)"},
        {ReasonCode::MarkerInWeb, "marker-inweb", "INWE field (line 3)"},
        {ReasonCode::Death, "death", "died 1890 (line 9)"},
        {ReasonCode::Undated, "undated", "undated"},
        {ReasonCode::Birth, "birth", "born 12 MAR 1947 (line 5)"},
        {ReasonCode::Family, "family", "married or divorced 1965 (line 12)"},
        {ReasonCode::Old, "old", "below thresholds"},
        {ReasonCode::Caution, "caution", "caution"},
        {ReasonCode::Moved, "moved", "moved"},
    };
    TPersData person("12 MAR 1947", "1890", "Doe, Jane", false);
    person.FamilyEventDate = "1965";
    person.MarkerLine = 3;
    person.BirthLine = 5;
    person.DeathLine = 9;
    person.FamilyLine = 12;
    for (const Case& c : cases) {
        person.Reason = c.reason;
        EXPECT_EQ(CodeName(c.reason), c.name);
        EXPECT_EQ(person.ReasonText(), c.words) << c.name;
    }
    // Evidence without a line says none.
    person.Reason = ReasonCode::Birth;
    person.BirthLine = 0;
    EXPECT_EQ(person.ReasonText(), "born 12 MAR 1947");
}

}  // namespace
}  // namespace kinshade
