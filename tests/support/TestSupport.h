#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kinshade::test {

// A fresh folder below the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // A path inside the folder.
    std::string File(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);

// Joins lines with CR LF after each, as the writer ends them.
std::string CrLf(const std::vector<std::string>& lines);

// The project's own fixtures (tests/fixtures).
std::filesystem::path FixturesDir();
// The shared real-world GEDCOM files; empty when this clone has none.
std::filesystem::path SharedGedcomDir();
// Every .ged file of the shared set, sorted by name.
std::vector<std::filesystem::path> SharedGedcomFiles();

}  // namespace kinshade::test

// Skips the test when the shared real-world files are absent (a user's clone has none).
#define KINSHADE_REQUIRE_SHARED_DATA()                                                      \
    do {                                                                                    \
        if (kinshade::test::SharedGedcomDir().empty()) {                                    \
            GTEST_SKIP() << "the shared real-world GEDCOM files are not beside this clone"; \
        }                                                                                   \
    } while (0)
