/*
 * Keeps a settings file in memory as a list of raw lines and answers each lookup by scanning that
 * list again, with no parsed table beside it. The constructor loads the lines once, so a change
 * another program makes to the file later is not seen, and the next write replaces it. Reads and
 * writes find a key by the same scan, and a write changes the list first and then saves all of it.
 * Integers go through the string methods.
 */
#include "platform/IniFile.h"

#include <cerrno>
#include <charconv>
#include <fstream>

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

// The section named by a line "[name]", if it is one.
std::optional<std::string_view> SectionOf(std::string_view line) {
    std::string_view text = TrimBlanks(line);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        return TrimBlanks(text.substr(1, text.size() - 2));
    }
    return std::nullopt;
}

// The key of a line "key=value", if it is one (comments are no keys).
std::optional<std::string_view> KeyOf(std::string_view line) {
    std::string_view text = TrimBlanks(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') {
        return std::nullopt;
    }
    // The first equals sign splits the line, so "a=b=c" has the key "a" and the value "b=c".
    // ValueOf cuts at the same place.
    size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    return TrimBlanks(text.substr(0, equals));
}

// Expects a line that KeyOf found a key in, so that there is an equals sign to cut at.
std::string_view ValueOf(std::string_view line) {
    return TrimBlanks(line.substr(line.find('=') + 1));
}

}  // namespace

TIniFile::TIniFile(std::string path) : path_(std::move(path)) {
    std::ifstream in(path_, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // Lines ending in CRLF are held without the CR, and Save ends each line with LF alone, so
        // the first write gives such a file LF endings.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines_.push_back(std::move(line));
    }
}

// The first match from the top wins. A section that appears twice is searched in both places, and
// keys above the first header are never found, since inSection starts out false.
std::optional<size_t> TIniFile::FindKey(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = SectionOf(lines_[i])) {
            inSection = EqualsIgnoringAsciiCase(*name, section);
        } else if (inSection) {
            auto lineKey = KeyOf(lines_[i]);
            if (lineKey && EqualsIgnoringAsciiCase(*lineKey, key)) {
                return i;
            }
        }
    }
    return std::nullopt;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const {
    auto line = FindKey(section, key);
    if (!line) {
        return std::string(defaultValue);
    }
    std::string_view value = ValueOf(lines_[*line]);
    // At least two characters, so that a lone quote stays a value and is not taken for both ends
    // of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                              int32_t defaultValue) const {
    std::string text = ReadString(section, key, "");
    std::string_view digits = text;
    // from_chars accepts a minus sign but no plus, so a leading plus is dropped first.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Checking the end rejects trailing text: "12x" parses as 12 but stops before the x, so the
    // default is returned. A missing key arrives here as empty text.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return defaultValue;
    }
    return value;
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    if (value.find_first_of("\r\n") != std::string_view::npos) {
        return;
    }
    std::string line = fmt::format("{}={}", key, value);
    if (auto found = FindKey(section, key)) {
        lines_[*found] = std::move(line);
    } else {
        // After the section's last key, or in a new section at the end of the file.
        std::optional<size_t> insertAt;
        bool inSection = false;
        for (size_t i = 0; i < lines_.size(); ++i) {
            if (auto name = SectionOf(lines_[i])) {
                inSection = EqualsIgnoringAsciiCase(*name, section);
                if (inSection) {
                    insertAt = i + 1;
                }
            } else if (inSection && !TrimBlanks(lines_[i]).empty()) {
                // Blank lines do not move the place, comments do. With the lines "[a]", "x=1", ""
                // and "[b]", a new key of a goes in at index 2, above the blank line that parts
                // the sections.
                insertAt = i + 1;
            }
        }
        if (insertAt) {
            lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), std::move(line));
        } else {
            if (!lines_.empty() && !TrimBlanks(lines_.back()).empty()) {
                lines_.emplace_back();
            }
            lines_.push_back(fmt::format("[{}]", section));
            lines_.push_back(std::move(line));
        }
    }
    Save();
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void TIniFile::Save() const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    // The whole file goes to a new file beside it, which then takes its name in one step.
    FileSystem& files = RealFileSystem();
    std::string temp = path_ + ".new";
    try {
        std::unique_ptr<OutputFile> file = files.CreateFresh(temp);
        file->Write(text.data(), text.size());
        // Synced before the rename, so that the name does not pass to data that has yet to reach
        // the disk.
        file->Sync();
        file->Close();
    } catch (const Error&) {
        files.Remove(temp);
        throw;
    }
    if (!files.RenameReplace(temp, path_)) {
        // Kept before Remove, which may change errno.
        int reason = errno;
        files.Remove(temp);
        throw Error(path_, "cannot write the settings: " + SystemReason(reason));
    }
}

}  // namespace kinshade
