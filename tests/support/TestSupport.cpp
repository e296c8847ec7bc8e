/*
 * Gives tests their scratch folders, whole-file reading and writing, and the paths of their GEDCOM
 * data. Failures to create, write or open throw std::runtime_error, while absent shared data
 * yields an empty path and, from it, an empty list.
 */
#include "support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kinshade::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "kinshade-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern must be writable and afterwards holds the real
    // folder name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which in a destructor would end
    // the program.
    fs::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, std::string_view bytes) {
    // Binary mode keeps CR LF and lone LF as given on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string CrLf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

fs::path FixturesDir() {
    return fs::path(KINSHADE_SOURCE_DIR) / "tests" / "fixtures";
}

fs::path SharedGedcomDir() {
    fs::path dir = fs::path(KINSHADE_SOURCE_DIR) / ".." / "shared" / "testdata" / "gedcom";
    std::error_code error;
    // With an error_code, a missing folder gives false instead of an exception.
    return fs::is_directory(dir, error) ? dir.lexically_normal() : fs::path();
}

std::vector<fs::path> SharedGedcomFiles() {
    std::vector<fs::path> files;
    fs::path dir = SharedGedcomDir();
    if (dir.empty()) {
        return files;
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string ext = entry.path().extension().string();
        // Lowercased so that ".GED" matches too.
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (entry.is_regular_file() && ext == ".ged") {
            files.push_back(entry.path());
        }
    }
    // directory_iterator promises no order, so sorting keeps runs alike.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace kinshade::test
