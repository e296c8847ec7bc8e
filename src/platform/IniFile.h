#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinshade {

// An INI settings file. A missing file reads as empty; section and key names match without regard
// to case; a value in a pair of equal quotes (double or single) reads without them. Every write
// goes to the disk at once: the whole file is written to a temporary file beside it and renamed
// over the old one, so a crash never leaves half a file. Lines the file holds besides the ones
// written (other sections, keys, comments) survive a write.
class TIniFile {
public:
    explicit TIniFile(std::string path);

    const std::string& Path() const { return path_; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // A value that is not a whole decimal number within 32 bits gives the default.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;

    // Raise Error when the file cannot be written. A value holding a CR or LF is not written (it
    // would add lines to the file): the value on disk stays as it was.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);

private:
    // Index of the line holding the key in the section, if any.
    std::optional<size_t> FindKey(std::string_view section, std::string_view key) const;
    void Save() const;

    std::string path_;
    std::vector<std::string> lines_;
};

}  // namespace kinshade
