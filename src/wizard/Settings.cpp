// The wizard's options in the settings file: where it lives, reading at start, writing at close.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "gedcom/Text.h"
#include "platform/IniFile.h"
#include "wizard/OutputNames.h"
#include "wizard/WizardState.h"

extern char** environ;

namespace kinshade {

namespace {

constexpr std::string_view kSection = "Settings";

// The value of an environment variable whose name matches without regard to case.
std::string EnvironmentValue(std::string_view name) {
    // The first matching entry wins, and an entry without "=" is passed over. A variable that is
    // missing and one that is set to nothing both give an empty string.
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        std::string_view text(*entry);
        size_t equals = text.find('=');
        if (equals != std::string_view::npos &&
            EqualsIgnoringAsciiCase(text.substr(0, equals), name)) {
            return std::string(text.substr(equals + 1));
        }
    }
    return {};
}

}  // namespace

std::string TWizardState::SettingsFolder() {
    std::string base = EnvironmentValue("appdata");
    if (base.empty()) {
        const char* config = std::getenv("XDG_CONFIG_HOME");
        const char* home = std::getenv("HOME");
        // getenv returns null for an unset variable, so the pointer is tested before it is read. A
        // variable that is set but empty counts as unset and lets the next choice apply.
        if (config != nullptr && *config != '\0') {
            base = config;
        } else if (home != nullptr && *home != '\0') {
            base = std::string(home) + "/.config";
        }
    }
    return base + "/Brackwell";
}

// The folder of the program file plays no part: "/opt/bin/tool.exe" gives "tool.INI" in the
// settings folder.
std::string TWizardState::SettingsPath(const std::string& programFile) {
    return SettingsFolder() + "/" + ChangeFileExt(FileNamePart(programFile), ".INI");
}

void TWizardState::OpenSettings(const std::string& programFile) {
    // Only the last level is created; a failure shows later as defaults and a failed save.
    ::mkdir(SettingsFolder().c_str(), 0755);
    SettingsFile = std::make_unique<TIniFile>(SettingsPath(programFile));
    const TIniFile& ini = *SettingsFile;
    TPruneOptions& o = PruneOptions;
    o.NameAs = ini.ReadInteger(kSection, "NameAs", 0);
    o.StartDate = ini.ReadString(kSection, "StartDate", "1917");
    o.FamilyDate = ini.ReadString(kSection, "FamilyDate", "1937");
    // A flag is on just when the file holds 1, so 2 reads as off. KeepLive differs from the other
    // flags in its default: a missing entry turns it on, and the living are then masked rather
    // than removed.
    o.NoDateLive = ini.ReadInteger(kSection, "NoDateLive", 0) == 1;
    o.KeepLive = ini.ReadInteger(kSection, "KeepLive", 1) == 1;
    o.UseNoteFlag = ini.ReadInteger(kSection, "UseNoteFlag", 0) == 1;
    o.UseInWebField = ini.ReadInteger(kSection, "UseInWebField", 0) == 1;
}

void TWizardState::SaveSettings() {
    // Before OpenSettings has run there is no file to write to, and the call does nothing.
    if (!SettingsFile) {
        return;
    }
    TIniFile& ini = *SettingsFile;
    const TPruneOptions& o = PruneOptions;
    ini.WriteString(kSection, "StartDate", o.StartDate);
    ini.WriteString(kSection, "FamilyDate", o.FamilyDate);
    // Flags are written as 1 or 0 to match the comparison with 1 in OpenSettings.
    ini.WriteInteger(kSection, "NoDateLive", o.NoDateLive ? 1 : 0);
    ini.WriteInteger(kSection, "KeepLive", o.KeepLive ? 1 : 0);
    ini.WriteInteger(kSection, "NameAs", o.NameAs);
    ini.WriteInteger(kSection, "UseNoteFlag", o.UseNoteFlag ? 1 : 0);
    ini.WriteInteger(kSection, "UseInWebField", o.UseInWebField ? 1 : 0);
}

}  // namespace kinshade
