#include <gtest/gtest.h>

#include <string>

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
