/*
 * Helpers for text held as bytes: trimming, ASCII tests and comparison, writing and checking
 * UTF-8, and shortening text for messages. They keep no state between calls and work on byte
 * values, not on the locale. PrintableExcerpt first cuts the text, then lets IsValidUtf8 judge the
 * piece, and that verdict decides whether bytes from 0x80 up are kept or replaced.
 */
#include "platform/Text.h"

#include <algorithm>

namespace kinshade {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // Bytes from 0x80 up are left as they are, so accented letters must match exactly.
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) {
            return false;
        }
    }
    return true;
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t length;
        char32_t point;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
        } else {
            // A continuation byte without a lead, C0 or C1 (which could only start overlong
            // forms), or F5 and up (beyond U+10FFFF).
            return false;
        }
        // A character cut off at the end is invalid; without this test the loop below would read
        // past the text.
        if (text.size() - i < length) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(next)) {
                return false;
            }
            point = (point << 6) | (next & 0x3F);
        }
        // The leads E0 and F0 still let overlong forms through to here: E0 80 AF gives 0x2F, below
        // 0x800.
        bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
        bool surrogate = point >= 0xD800 && point <= 0xDFFF;
        if (overlong || surrogate || point > 0x10FFFF) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string PrintableExcerpt(std::string_view text, size_t maxBytes) {
    bool cut = text.size() > maxBytes;
    // When cut, end starts at maxBytes, which is below text.size(), so text[end] exists in the
    // loop below.
    size_t end = std::min(text.size(), maxBytes);
    // Never end inside a character: the first byte left out must not continue one.
    while (cut && end > 0 && maxBytes - end < 4 &&
           IsContinuation(static_cast<unsigned char>(text[end]))) {
        // "a" followed by C3 A9, cut at 2, steps back to 1 and keeps only "a". The limit of four
        // steps stops a long run of continuation bytes in other text from using up the excerpt.
        --end;
    }
    std::string_view shown = text.substr(0, end);
    // Judged after the cut, so invalid bytes further on do not turn the shown characters into "?".
    bool utf8 = IsValidUtf8(shown);
    std::string result;
    result.reserve(shown.size() + 3);
    for (size_t i = 0; i < shown.size(); ++i) {
        auto c = static_cast<unsigned char>(shown[i]);
        if (c < 0x20 || c == 0x7F || (!utf8 && c >= 0x80)) {
            result += '?';
        } else if (utf8 && c == 0xC2 && i + 1 < shown.size() &&
                   static_cast<unsigned char>(shown[i + 1]) < 0xA0) {
            result += '?';  // U+0080..U+009F, the C1 controls
            // Skips the second byte too, so that one control character gives one "?".
            ++i;
        } else {
            result += static_cast<char>(c);
        }
    }
    // The dots come on top of maxBytes: the result can be three bytes longer.
    if (cut) {
        result += "...";
    }
    return result;
}

}  // namespace kinshade
