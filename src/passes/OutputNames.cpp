#include "passes/OutputNames.h"

#include "platform/Paths.h"

namespace kinshade {

namespace {

constexpr std::string_view kTempExt = ".tmp";
constexpr std::string_view kBackupExt = ".gbk";

// Whether the two names lead to one file: the same text, or the same file on the disk.
bool SameName(const std::string& a, const std::string& b, FileSystem& files) {
    return a == b || files.SameFile(a, b);
}

}  // namespace

std::string TempNameFor(const std::string& target, const std::string& input, FileSystem& files) {
    std::string temp = ChangeFileExt(target, kTempExt);
    while (SameName(temp, target, files) || SameName(temp, input, files)) {
        temp += kTempExt;
    }
    return temp;
}

std::vector<std::string> TempNamesFor(const std::string& target, const std::string& input,
                                      FileSystem& files) {
    constexpr int kNumberedNames = 99;
    std::vector<std::string> names{TempNameFor(target, input, files)};
    const std::string& first = names.front();
    std::string stem = first.substr(0, first.size() - kTempExt.size());
    for (int number = 1; number <= kNumberedNames; ++number) {
        std::string name = stem + "." + std::to_string(number) + std::string(kTempExt);
        if (!SameName(name, target, files) && !SameName(name, input, files)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

TOutputNames OutputNamesFor(const std::string& input, FileSystem& files) {
    TOutputNames names;
    names.Input = input;
    names.Temp = TempNameFor(input, input, files);
    names.Backup = ChangeFileExt(input, kBackupExt);
    if (SameName(names.Backup, input, files)) {
        names.Backup = input + std::string(kBackupExt);
    }
    return names;
}

}  // namespace kinshade
