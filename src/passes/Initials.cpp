#include "passes/Initials.h"

#include <re2/re2.h>

#include "platform/Text.h"

namespace kinshade {

namespace {

// "$1$2": the first character of the word and the character that ended it.
constexpr const char* kKeepInitial = "\\1\\2";

RE2::Options BytesOptions() {
    RE2::Options options;
    options.set_encoding(RE2::Options::EncodingLatin1);
    return options;
}

const RE2& AsciiWords() {
    static const RE2 pattern(R"((\w)\w+(\W|$))", BytesOptions());
    return pattern;
}

const RE2& UnicodeWords() {
    static const RE2 pattern(R"(([\pL\pM\pN_])[\pL\pM\pN_]+([^\pL\pM\pN_]|$))");
    return pattern;
}

// Text in an 8-bit character set: the letters above ASCII (and ANSEL's diacritics) are bytes from
// 0x80 up, so those bytes count as word characters.
const RE2& EightBitWords() {
    static const RE2 pattern(R"(([\w\x80-\xff])[\w\x80-\xff]+([^\w\x80-\xff]|$))", BytesOptions());
    return pattern;
}

}  // namespace

namespace {

bool IsAsciiWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The ASCII case without the pattern engine: every run of two or more word characters is cut to
// its first one, exactly as the pattern replaces them.
std::string AsciiInitials(std::string_view name) {
    std::string result;
    result.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        if (!IsAsciiWordChar(name[i])) {
            result += name[i++];
            continue;
        }
        result += name[i];
        while (i < name.size() && IsAsciiWordChar(name[i])) {
            ++i;
        }
    }
    return result;
}

}  // namespace

std::string Initials(std::string_view name) {
    return IsAscii(name) ? AsciiInitials(name) : InitialsByPattern(name);
}

std::string InitialsByPattern(std::string_view name) {
    const RE2& words = IsAscii(name)       ? AsciiWords()
                       : IsValidUtf8(name) ? UnicodeWords()
                                           : EightBitWords();
    std::string result(name);
    RE2::GlobalReplace(&result, words, kKeepInitial);
    return result;
}

}  // namespace kinshade
