#include <gtest/gtest.h>

#include <string>

#include "platform/CompactText.h"
#include "platform/Error.h"
#include "platform/KeyFilter.h"
#include "platform/Paths.h"

namespace kinshade {
namespace {

TEST(Error, LocatedTextIsMadeFromItsFields) {
    EXPECT_STREQ(Error("out of dates").what(), "out of dates");
    EXPECT_STREQ(Error("f.ged", "cannot open the file").what(), "f.ged: cannot open the file");
    Error located("f.ged", 12, "empty tag");
    EXPECT_STREQ(located.what(), "f.ged:12: empty tag");
    EXPECT_EQ(located.File(), "f.ged");
    EXPECT_EQ(located.Line(), 12);
    EXPECT_EQ(located.Message(), "empty tag");

    // A step that did not know its file gets placed by its caller, once.
    EXPECT_STREQ(Error("bad day").LocatedIn("f.ged", 4).what(), "f.ged:4: bad day");
    EXPECT_STREQ(located.LocatedIn("g.ged", 1).what(), "f.ged:12: empty tag");
}

// Inside up to fifteen bytes, on the heap beyond: every way of growing, shrinking and moving a
// text keeps it whole, across the border and from a text's own bytes.
TEST(CompactText, KeepsTextsInsideAndOnTheHeap) {
    const std::string inside(CompactText::kInline, 'a');
    const std::string longer(CompactText::kInline + 1, 'b');
    for (const std::string& text : {std::string(), std::string("1 JAN 1900"), inside, longer}) {
        CompactText made(text);
        EXPECT_EQ(made, text);
        EXPECT_EQ(made.size(), text.size());
        EXPECT_EQ(made.empty(), text.empty());
        CompactText copied = made;
        CompactText moved = std::move(made);
        EXPECT_EQ(copied, text);
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(made.empty());  // NOLINT: a moved-from text is empty
        moved = "x";
        EXPECT_EQ(moved, "x");
        copied = copied;  // NOLINT: assigning a text to itself keeps it
        EXPECT_EQ(copied, text);
    }

    CompactText grown("Lee, Ann ");
    grown += " (";
    grown += "12 MAR 1947";
    grown += '-';
    grown += ')';
    EXPECT_EQ(grown, "Lee, Ann  (12 MAR 1947-)");
    grown = std::string_view(grown).substr(0, 3);  // from its own heap block
    EXPECT_EQ(grown, "Lee");
    grown += grown;
    EXPECT_EQ(grown, "LeeLee");
    grown = longer;
    grown += grown;
    EXPECT_EQ(grown, longer + longer);
    EXPECT_EQ(std::string(grown), longer + longer);
}

TEST(Paths, OneRuleForSeparators) {
    struct Case {
        const char* path;
        const char* name;
        const char* folder;
        const char* extension;
    };
    const Case cases[] = {
        {"/data/family.ged", "family.ged", "/data/", ".ged"},
        {"C:\\data\\family.ged", "family.ged", "C:\\data\\", ".ged"},
        {"C:family.ged", "family.ged", "C:", ".ged"},
        {"C:\\my.data\\family", "family", "C:\\my.data\\", ""},
        {"/data/.profile", ".profile", "/data/", ""},
        {".ged", ".ged", "", ""},
        {"family", "family", "", ""},
        {"/data/", "", "/data/", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path;
        EXPECT_EQ(FolderPart(c.path), c.folder) << c.path;
        EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
    }
}

}  // namespace
}  // namespace kinshade

namespace kinshade {
namespace {

TEST(KeyFilter, NeverMissesAKeyAndPassesFewOthers) {
    KeyFilter filter(10000);
    for (int i = 0; i < 10000; ++i) {
        filter.Add("I" + std::to_string(i));
    }
    int passed = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(filter.MayContain("I" + std::to_string(i))) << i;
        passed += filter.MayContain("F" + std::to_string(i)) ? 1 : 0;
    }
    EXPECT_LT(passed, 1500) << "about one in sixteen absent keys should pass";
    EXPECT_FALSE(KeyFilter(0).MayContain("I1")) << "an empty set holds nothing";
}

}  // namespace
}  // namespace kinshade
