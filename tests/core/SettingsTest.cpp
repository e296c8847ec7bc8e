#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Error.h"
#include "platform/IniFile.h"
#include "support/Pruning.h"
#include "support/TestSupport.h"

namespace kinshade {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Points "appdata" at a temporary folder for the test's lifetime.
class AppDataFolder {
public:
    AppDataFolder() {
        if (const char* old = std::getenv("APPDATA")) {
            old_ = old;
            hadOld_ = true;
        }
        ::unsetenv("APPDATA");
        ::setenv("appdata", dir_.Path().c_str(), 1);
    }
    ~AppDataFolder() {
        ::unsetenv("appdata");
        if (hadOld_) {
            ::setenv("APPDATA", old_.c_str(), 1);
        }
    }
    std::string Settings() const { return dir_.File("Brackwell/kinshade.INI"); }
    std::string Folder() const { return dir_.File("Brackwell"); }

private:
    TempDir dir_;
    std::string old_;
    bool hadOld_ = false;
};

TEST(Settings, FirstStartCreatesTheFolderAndSavesTheDefaultsInOrder) {
    AppDataFolder appData;
    test::Pruning state;
    state.OpenSettings("/usr/bin/kinshade");
    EXPECT_TRUE(std::filesystem::is_directory(appData.Folder()));
    const TPruneOptions& o = state.PruneOptions;
    EXPECT_EQ(o.StartDate, "1917");
    EXPECT_EQ(o.FamilyDate, "1937");
    EXPECT_EQ(o.NameAs, NameStyle::AsIs);
    EXPECT_TRUE(o.KeepsLiving());
    EXPECT_FALSE(o.NoDateLive || o.UseNoteFlag || o.UseInWebField);

    state.SaveSettings();
    EXPECT_EQ(ReadFile(appData.Settings()),
              "[Settings]\nStartDate=1917\nFamilyDate=1937\nNoDateLive=0\nKeepLive=1\nNameAs=0\n"
              "UseNoteFlag=0\nUseInWebField=0\nCautious=0\nDropLivingOnly=0\nDatelessDeath=0\n"
              "MaskMentions=0\n");
}

TEST(Settings, EveryMissingFolderOfTheSettingsPathIsCreated) {
    AppDataFolder appData;
    // A fresh account: not even the base folder exists yet.
    std::string base = appData.Folder() + "/../fresh/.config";
    ::setenv("appdata", base.c_str(), 1);
    test::Pruning state;
    state.OpenSettings("kinshade");
    state.PruneOptions.NameAs = NameStyle::Initials;
    EXPECT_NO_THROW(state.SaveSettings());
    EXPECT_NE(ReadFile(base + "/Brackwell/kinshade.INI").find("NameAs=1"), std::string::npos);
}

TEST(Settings, ChangedOptionsAreReadAtTheNextStart) {
    AppDataFolder appData;
    {
        test::Pruning state;
        state.OpenSettings("kinshade");
        state.PruneOptions = {NameStyle::Living,
                              LivingTreatment::Remove,
                              true,
                              true,
                              true,
                              "1950",
                              "1960",
                              true,
                              true};
        state.SaveSettings();
    }
    test::Pruning state;
    state.OpenSettings("kinshade");
    const TPruneOptions& o = state.PruneOptions;
    EXPECT_EQ(o.NameAs, NameStyle::Living);
    EXPECT_FALSE(o.KeepsLiving());
    EXPECT_TRUE(o.NoDateLive && o.UseNoteFlag && o.UseInWebField && o.Cautious && o.DropLivingOnly);
    EXPECT_EQ(o.StartDate, "1950");
    EXPECT_EQ(o.FamilyDate, "1960");
}

TEST(Settings, OddValuesReadAsTheRulesSay) {
    struct Case {
        const char* line;
        bool keepLive;
        int nameAs;
        const char* startDate;
    };
    const Case cases[] = {
        {"KeepLive=yes", true, 0, "1917"},
        {"KeepLive=", true, 0, "1917"},
        {"KeepLive=2", false, 0, "1917"},
        {"keeplive=0", false, 0, "1917"},
        {"KEEPLIVE = \"0\"", false, 0, "1917"},
        {"NameAs=1x", true, 0, "1917"},
        {"NameAs=99999999999", true, 0, "1917"},
        {"NameAs=-1", true, -1, "1917"},
        {"StartDate=", true, 0, ""},
        {"StartDate='1900'", true, 0, "1900"},
        {"StartDate=\"1900'", true, 0, "\"1900'"},
    };
    for (const Case& c : cases) {
        AppDataFolder appData;
        std::filesystem::create_directory(appData.Folder());
        WriteFile(appData.Settings(), std::string("; comment\n[settings]\n") + c.line + "\n");
        test::Pruning state;
        state.OpenSettings("kinshade");
        EXPECT_EQ(state.PruneOptions.KeepsLiving(), c.keepLive) << c.line;
        EXPECT_EQ(static_cast<int>(state.PruneOptions.NameAs), c.nameAs) << c.line;
        EXPECT_EQ(state.PruneOptions.StartDate, c.startDate) << c.line;
    }
}

TEST(IniFile, WritesKeepOtherLinesAndRefuseLineBreaks) {
    TempDir dir;
    std::string path = dir.File("k.INI");
    WriteFile(path, "; my notes\n[StartFolder]\ninput=/home/ann/\n\n[Other]\nx=1\n");
    TIniFile ini(path);
    ini.WriteString("startfolder", "INPUT", "/data/trees/");
    ini.WriteString("StartFolder", "input", "/evil\n[Settings]\nKeepLive=0");
    ini.WriteInteger("Settings", "NameAs", 1);
    ini.WriteString("Other", "y", "two");
    EXPECT_EQ(ReadFile(path),
              "; my notes\n[StartFolder]\nINPUT=/data/trees/\n\n[Other]\nx=1\ny=two\n\n"
              "[Settings]\nNameAs=1\n");
    EXPECT_EQ(TIniFile(path).ReadString("STARTFOLDER", "Input", "none"), "/data/trees/");
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST(IniFile, MissingFileReadsEmptyAndUnwritableFolderRaises) {
    TempDir dir;
    TIniFile ini(dir.File("absent/k.INI"));
    EXPECT_EQ(ini.ReadString("Settings", "StartDate", "1917"), "1917");
    EXPECT_EQ(ini.ReadInteger("Settings", "KeepLive", 1), 1);
    EXPECT_THROW(ini.WriteInteger("Settings", "KeepLive", 0), Error);
}

}  // namespace
}  // namespace kinshade
