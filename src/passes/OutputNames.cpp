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
