#pragma once

#include <memory>
#include <string>

#include "passes/PruneOptions.h"
#include "platform/IniFile.h"

namespace kinshade {

// The wizard's settings file: the options, read at start and written at close, and the folder of
// the last file chosen. It lives in $appdata (name in any case), else $XDG_CONFIG_HOME, else
// ~/.config, followed by "/Brackwell", and is named after the program file with ".INI".
class TSettings {
public:
    static std::string Folder();
    // The settings file for a program file: folder, "/", program name with ".INI".
    static std::string PathFor(const std::string& programFile);

    // Creates the folder's last level when missing and opens the file (a missing file reads as
    // empty).
    void Open(const std::string& programFile);
    bool IsOpen() const { return SettingsFile != nullptr; }

    // The options as the file holds them, each with its default when absent or not readable.
    TPruneOptions ReadOptions() const;
    // Writes the options; a file that cannot be written raises Error.
    void SaveOptions(const TPruneOptions& options);

    // The folder the file dialog opens in, as stored (its last separator included).
    std::string StartFolder() const;
    void SetStartFolder(const std::string& folder);

    std::unique_ptr<TIniFile> SettingsFile;
};

}  // namespace kinshade
