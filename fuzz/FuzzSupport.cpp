/*
 * Gives the fuzz targets a scratch folder, whole-file reads and writes, and one way to stop. A
 * folder or file that cannot be made or opened ends in Fail too, so disk trouble is reported like
 * a finding.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kinshade::fuzz {

namespace {

class Scratch {
public:
    Scratch() {
        // mkdtemp replaces the X's in place, so this string holds the real path afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kinshade-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            Fail("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
    static Scratch scratch;
    return scratch.Path();
}

std::string WriteScratchFile(std::string_view name, std::string_view bytes) {
    std::string path = (ScratchFolder() / name).string();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a write that fails only now is still caught below.
    out.close();
    if (!out) {
        Fail("cannot write " + path);
    }
    return path;
}

std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail("cannot read " + path);
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "FUZZ FINDING: %s\n", what.c_str());
    std::fflush(stderr);
    // abort skips static destructors, so the scratch folder stays after a finding.
    std::abort();
}

}  // namespace kinshade::fuzz
