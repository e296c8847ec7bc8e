/*
 * Derives from a path the names an output needs: a temporary file beside the target and a backup
 * of the input. The cutting functions work on text alone and build on one another, from the
 * file-name part to its extension to the changed name. The two functions at the end then compare
 * the result with the files it must not hit, which may ask the disk.
 */
#include "wizard/OutputNames.h"

namespace kinshade {

namespace {

constexpr std::string_view kTempExt = ".tmp";
constexpr std::string_view kBackupExt = ".gbk";

bool IsSlash(char c) {
    return c == '/' || c == '\\';
}

// Whether the two names lead to one file: the same text, or the same file on the disk.
bool SameName(const std::string& a, const std::string& b, FileSystem& files) {
    return a == b || files.SameFile(a, b);
}

}  // namespace

std::string_view FileNamePart(std::string_view path) {
    size_t separator = path.find_last_of("\\/:");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::string_view FileExtension(std::string_view path) {
    size_t nameStart = path.size() - FileNamePart(path).size();
    size_t dot = path.rfind('.');
    // The last dot may belong to a folder: in "/a.b/file" it is at 2 while the name starts at 5,
    // so there is no extension.
    if (dot == std::string_view::npos || dot < nameStart) {
        return {};
    }
    if (dot == 0 || IsSlash(path[dot - 1])) {
        return {};
    }
    return path.substr(dot);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    std::string result(path.substr(0, path.size() - FileExtension(path).size()));
    result += ext;
    return result;
}

std::string FolderOf(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    return std::string(slash == 0 ? path.substr(0, 1) : path.substr(0, slash));
}

std::string TempNameFor(const std::string& target, const std::string& input, FileSystem& files) {
    std::string temp = ChangeFileExt(target, kTempExt);
    // With target "x.ged" and input "x.tmp", the first try is the input itself and the result
    // becomes "x.tmp.tmp".
    while (SameName(temp, target, files) || SameName(temp, input, files)) {
        temp += kTempExt;
    }
    return temp;
}

TOutputNames OutputNamesFor(const std::string& input, FileSystem& files) {
    TOutputNames names;
    names.Temp = TempNameFor(input, input, files);
    names.Backup = ChangeFileExt(input, kBackupExt);
    if (SameName(names.Backup, input, files)) {
        names.Backup = input + std::string(kBackupExt);
    }
    return names;
}

}  // namespace kinshade
