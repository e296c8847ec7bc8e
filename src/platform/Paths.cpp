/*
 * Splits paths purely as text, without asking the file system; folder part and extension both rest
 * on where FileNamePart finds the last separator.
 */
#include "platform/Paths.h"

namespace kinshade {

bool IsPathSeparator(char c) {
    return c == '/' || c == '\\' || c == ':';
}

std::string_view FileNamePart(std::string_view path) {
    size_t end = path.size();
    while (end > 0 && !IsPathSeparator(path[end - 1])) {
        --end;
    }
    return path.substr(end);
}

std::string_view FolderPart(std::string_view path) {
    return path.substr(0, path.size() - FileNamePart(path).size());
}

std::string_view FileExtension(std::string_view path) {
    size_t nameStart = FolderPart(path).size();
    size_t dot = path.rfind('.');
    // A dot in a folder name is no extension: in "a.b/c" the dot is at 1 and the name starts at 4.
    if (dot == std::string_view::npos || dot < nameStart) {
        return {};
    }
    if (dot == 0 || (IsPathSeparator(path[dot - 1]) && path[dot - 1] != ':')) {
        return {};
    }
    return path.substr(dot);
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    // ext must bring its own dot: "a.ged" with ".txt" gives "a.txt".
    std::string result(path.substr(0, path.size() - FileExtension(path).size()));
    result += ext;
    return result;
}

}  // namespace kinshade
