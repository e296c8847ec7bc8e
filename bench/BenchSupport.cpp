/*
 * Keeps one temporary folder of generated GEDCOM files and hands out their paths by number of
 * individuals. A number asked for before is answered from a map; a new one is first generated with
 * seed 1. The folder is created on the first request, and the function-local static that owns it
 * deletes it at process exit.
 */
#include "BenchSupport.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "GedcomGenerator.h"

namespace kinshade::bench {

namespace {

class GeneratedFiles {
public:
    ~GeneratedFiles() {
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
        }
    }

    const std::string& Get(uint64_t individuals) {
        auto it = files_.find(individuals);
        if (it != files_.end()) {
            return it->second;
        }
        if (folder_.empty()) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "kinshade-bench-XXXXXX").string();
            // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
            if (::mkdtemp(pattern.data()) == nullptr) {
                throw std::runtime_error("cannot create a temporary folder");
            }
            folder_ = pattern;
        }
        std::string path = (folder_ / (std::to_string(individuals) + ".ged")).string();
        GenerateGedcomFile(GeneratorOptions{individuals, 1}, path);
        // Map nodes don't move, so this reference survives later insertions.
        return files_.emplace(individuals, path).first->second;
    }

private:
    std::filesystem::path folder_;
    std::map<uint64_t, std::string> files_;
};

}  // namespace

const std::string& GeneratedFile(uint64_t individuals) {
    static GeneratedFiles files;
    return files.Get(individuals);
}

}  // namespace kinshade::bench
