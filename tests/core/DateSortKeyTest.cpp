#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "gedcom/DateSortKey.h"
#include "platform/Error.h"
#include "support/CaseNames.h"

namespace kinshade {
namespace {

struct KeyCase {
    const char* text;
    const char* key;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class DateSortKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DateSortKeyTable, GivesTheKey) {
    EXPECT_EQ(DateSortKey(GetParam().text), GetParam().key) << "text: \"" << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Dates, DateSortKeyTable,
    ::testing::Values(
        KeyCase{"12 MAR 1901", "19010312="}, KeyCase{"1 JAN 1901", "19010101="},
        KeyCase{"31 DEC 1999", "19991231="}, KeyCase{"MAR 1901", "19010300="},
        KeyCase{"1901", "19010000="}, KeyCase{"12 mar 1901", "19010312="},
        KeyCase{"12MAR1901", "19010312="}, KeyCase{"BEF 1901", "19010000<"},
        KeyCase{"AFT 12 MAR 1901", "19010312>"}, KeyCase{"ABT JAN 1901", "19010100?"},
        KeyCase{"Q2 1901", "19010400="}, KeyCase{"Q5 1901", "19010000="},
        KeyCase{"EST 1901", "19010000="}, KeyCase{"12 ABC 1901", "19010012="},
        KeyCase{"1749/50", "17500000="}, KeyCase{"1900/01", "19010000="},
        KeyCase{"1900-1910", "19000000>"}, KeyCase{"BET MAR 1900 AND 1910", "19000300>"},
        KeyCase{"BET 1900 AND 1910", "1910001900="}, KeyCase{"BEFORE 1901", "19010000<"},
        KeyCase{"bef 1901", "19010000="}, KeyCase{"0800", " 8000000="}, KeyCase{"", "00000000?"},
        KeyCase{"AFTER 1901", "00000000?"}, KeyCase{"ABOUT 1901", "00000000?"},
        KeyCase{"CIRCA 1901", "00000000?"}, KeyCase{"1901 ", "00000000?"},
        KeyCase{"12 MARCH 1901", "00000000?"}, KeyCase{"FROM 1900 TO 1910", "00000000?"},
        KeyCase{"1 JAN 190", "00000000?"},
        // Beyond the table: large days keep every digit, "\s" includes CR, LF, tab and FF, and
        // a letter above ASCII is no word character.
        KeyCase{"123 JAN 1901", "190101123="}, KeyCase{"12\t\r\n\fMAR 1901", "19010312="},
        KeyCase{"12 M\xc4R 1901", "00000000?"}, KeyCase{"2147483647 1901", "1901002147483647="}),
    [](const auto& info) { return test::CaseName(info.param.text, info.index); });

TEST(DateSortKey, MarksSortBeforeExactAfterAbout) {
    EXPECT_LT(DateSortKey("BEF 1917"), DateSortKey("1917"));
    EXPECT_LT(DateSortKey("1917"), DateSortKey("AFT 1917"));
    EXPECT_LT(DateSortKey("AFT 1917"), DateSortKey("ABT 1917"));
    EXPECT_LT(DateSortKey("0800"), DateSortKey(""));
}

TEST(DateSortKey, DayBeyond32BitsIsAnErrorNamingTheText) {
    try {
        DateSortKey("2147483648 JAN 1901");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("2147483648 JAN 1901"), std::string::npos) << e.what();
    }
    EXPECT_THROW(DateSortKey("99999999999999999999 1901"), Error);
}

TEST(DateSortKey, MonthNumberAndQualifierCode) {
    EXPECT_EQ(MonthNumber("mar"), 3);
    EXPECT_EQ(MonthNumber("Dec"), 12);
    EXPECT_EQ(MonthNumber("xQ3x"), 7);
    EXPECT_EQ(MonthNumber("Q4"), 10);
    EXPECT_EQ(MonthNumber("Q0"), 0);
    EXPECT_EQ(MonthNumber("MARCH"), 0);
    EXPECT_EQ(QualifierCode("before"), 1);
    EXPECT_EQ(QualifierCode("Circa"), 2);
    EXPECT_EQ(QualifierCode("aft"), 3);
    EXPECT_EQ(QualifierCode("BET"), 0);
    EXPECT_EQ(QualifierCode(""), 0);
}

}  // namespace
}  // namespace kinshade

namespace kinshade {
namespace {

template <class Fn>
std::string KeyOrError(Fn keyOf, const std::string& text) {
    try {
        return keyOf(text);
    } catch (const Error&) {
        return "error";
    }
}

// The quick reading of common forms must give what the full pattern gives, on every text.
TEST(DateSortKey, AgreesWithThePatternOnGeneratedTexts) {
    const std::vector<std::string> words = {"",
                                            "BEF",
                                            "AFT",
                                            "ABT",
                                            "BET",
                                            "bef",
                                            "1",
                                            "12",
                                            "123",
                                            "0",
                                            "MAR",
                                            "mar",
                                            "Dec",
                                            "ABC",
                                            "Q2",
                                            "Q5",
                                            "1901",
                                            "0800",
                                            "190",
                                            "19010",
                                            "AND",
                                            "-",
                                            "/",
                                            "1749/50",
                                            "a1b",
                                            "_x_",
                                            "\xc4"
                                            "bc"};
    const std::vector<std::string> gaps = {" ", "  ", "\t", ""};
    std::mt19937 random(20261215);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        int count = 1 + static_cast<int>(random() % 5);
        for (int w = 0; w < count; ++w) {
            if (w > 0) {
                text += gaps[random() % (random() % 4 == 0 ? gaps.size() : 1)];
            }
            text += words[random() % words.size()];
        }
        ASSERT_EQ(KeyOrError(DateSortKey, text), KeyOrError(DateSortKeyByPattern, text))
            << "text: \"" << text << '"';
    }
}

}  // namespace
}  // namespace kinshade
