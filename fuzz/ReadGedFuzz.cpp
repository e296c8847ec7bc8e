// The line reader against a plain in-memory model of its rules: every line it yields, with
// its fields, line number and warnings, must be the model's, whatever the bytes and however small
// the read buffer; an input the model rejects must raise Error at the same point.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "gedcom/ReadGed.h"
#include "platform/Error.h"
#include "platform/InputSource.h"

namespace {

struct ModelLine {
    int level = 0;
    std::string xref, tag, value;
    long lineNumber = 0;
    size_t warningsBefore = 0;  // warnings given up to and including this line's joins
};

struct Model {
    bool refusedAtOpen = false;
    bool invalidUtf16 = false;  // refused at some point, at open or after some lines
    size_t textSize = 0;        // the bytes the reader takes: UTF-16 counts as its UTF-8
    std::vector<ModelLine> lines;
    bool failsAfterLines = false;  // an error follows the last line of `lines`
};

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One line head by the rules: level, spaces, optional @XREF@ and spaces, tag (not beginning
// with "@"), one space, value.
std::optional<ModelLine> ParseHead(std::string_view line) {
    size_t i = 0, n = line.size();
    while (i < n && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    if (i == n || !IsDigit(line[i]))
        return std::nullopt;
    long level = 0;
    while (i < n && IsDigit(line[i])) {
        level = std::min(level * 10 + (line[i] - '0'), 100000L);
        ++i;
    }
    if (level > 32767)
        return std::nullopt;
    if (i == n || line[i] != ' ')
        return std::nullopt;
    while (i < n && line[i] == ' ')
        ++i;
    if (i == n)
        return std::nullopt;
    ModelLine result;
    result.level = static_cast<int>(level);
    if (line[i] == '@') {
        size_t close = line.find('@', i + 1);
        if (close == std::string_view::npos || close == i + 1)
            return std::nullopt;
        result.xref = std::string(line.substr(i + 1, close - i - 1));
        i = close + 1;
        if (i == n || line[i] != ' ')
            return std::nullopt;
        while (i < n && line[i] == ' ')
            ++i;
        if (i == n || line[i] == '@')
            return std::nullopt;
    }
    size_t space = line.find(' ', i);
    if (space == std::string_view::npos) {
        result.tag = std::string(line.substr(i));
    } else {
        result.tag = std::string(line.substr(i, space - i));
        result.value = std::string(line.substr(space + 1));
    }
    return result;
}

// The model's own reading of UTF-16: its text as UTF-8, or nothing when it is not valid UTF-16.
std::optional<std::string> FromUtf16(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 2) {
        auto unit = [&](size_t at) -> uint32_t {
            auto a = static_cast<unsigned char>(bytes[at]);
            auto b = static_cast<unsigned char>(bytes[at + 1]);
            return bigEndian ? (a << 8 | b) : (b << 8 | a);
        };
        uint32_t c = unit(i);
        if (c >= 0xDC00 && c <= 0xDFFF) {
            return std::nullopt;
        }
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 2 >= bytes.size() || unit(i + 2) < 0xDC00 || unit(i + 2) > 0xDFFF) {
                return std::nullopt;
            }
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        }
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (c >> 18));
            text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

Model BuildModel(std::string_view raw) {
    Model model;
    auto rawByte = [&](size_t i) { return static_cast<unsigned char>(raw[i]); };
    const size_t rawSize = raw.size();
    std::string decoded;
    std::string_view bytes = raw;
    // UTF-16 is recognised from its first two bytes and read as UTF-8.
    if ((rawSize >= 2 && ((rawByte(0) == 0xff && rawByte(1) == 0xfe) ||
                          (rawByte(0) == 0xfe && rawByte(1) == 0xff))) ||
        (rawSize >= 1 && rawByte(0) == 0) || (rawSize >= 2 && rawByte(1) == 0)) {
        const bool bigEndian =
            (rawSize >= 2 && rawByte(0) == 0xfe && rawByte(1) == 0xff) || rawByte(0) == 0;
        std::optional<std::string> text = FromUtf16(raw, bigEndian);
        if (!text) {
            model.invalidUtf16 = true;
            return model;
        }
        decoded = std::move(*text);
        bytes = decoded;
    }
    model.textSize = bytes.size();
    size_t n = bytes.size();
    auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    size_t i = (n >= 3 && byte(0) == 0xef && byte(1) == 0xbb && byte(2) == 0xbf) ? 3 : 0;
    long physical = 0;
    while (i < n) {
        size_t end = bytes.find_first_of("\r\n", i);
        std::string_view line;
        if (end == std::string_view::npos) {
            line = bytes.substr(i);
            i = n;
        } else {
            line = bytes.substr(i, end - i);
            char pair = bytes[end] == '\r' ? '\n' : '\r';
            i = end + 1;
            if (i < n && bytes[i] == pair)
                ++i;
        }
        ++physical;
        if (IsBlankLine(line))
            continue;
        size_t first = line.find_first_not_of(" \t");
        if (!IsDigit(line[first]) && !model.lines.empty()) {
            ModelLine& last = model.lines.back();
            last.value += '\r';
            last.value.append(line);
            ++last.warningsBefore;
            continue;
        }
        std::optional<ModelLine> head = ParseHead(line);
        if (!head) {
            model.failsAfterLines = true;
            return model;
        }
        head->lineNumber = physical;
        head->warningsBefore = model.lines.empty() ? 0 : model.lines.back().warningsBefore;
        model.lines.push_back(std::move(*head));
    }
    return model;
}

uint32_t Hash(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (char c : bytes)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

void CheckReader(std::string_view bytes, const Model& model, size_t bufferSize) {
    std::string context = "buffer " + std::to_string(bufferSize);
    std::optional<kinshade::TReadGed> reader;
    try {
        reader.emplace(kinshade::MemoryInput("input.ged", std::string(bytes)), bufferSize);
    } catch (const kinshade::Error&) {
        FUZZ_CHECK(model.refusedAtOpen || model.invalidUtf16, context + ": refused at open");
        return;
    }
    FUZZ_CHECK(!model.refusedAtOpen, context + ": opened a file the model refuses");
    if (model.invalidUtf16) {
        try {
            while (reader->NextLine()) {
            }
        } catch (const kinshade::Error&) {
            return;
        }
        FUZZ_CHECK(false, context + ": invalid UTF-16 read to its end");
    }
    size_t index = 0;
    try {
        while (reader->NextLine()) {
            FUZZ_CHECK(index < model.lines.size(), context + ": more lines than the model");
            const ModelLine& expected = model.lines[index];
            std::string at = context + ", line " + std::to_string(index);
            FUZZ_CHECK(reader->Level() == expected.level, at);
            FUZZ_CHECK(reader->XRef() == expected.xref, at);
            FUZZ_CHECK(reader->Tag() == expected.tag, at);
            FUZZ_CHECK(reader->Value() == expected.value, at);
            FUZZ_CHECK(reader->LineNumber() == expected.lineNumber, at);
            FUZZ_CHECK(reader->WarningCount() == expected.warningsBefore, at);
            ++index;
        }
    } catch (const kinshade::Error&) {
        FUZZ_CHECK(model.failsAfterLines && index == model.lines.size(),
                   context + ": error after line " + std::to_string(index));
        return;
    }
    FUZZ_CHECK(!model.failsAfterLines && index == model.lines.size(),
               context + ": ended after line " + std::to_string(index));
    FUZZ_CHECK(reader->BytesRead() == model.textSize, context + ": bytes read at the end");
    FUZZ_CHECK(reader->NextLine() == false, context + ": a line after the end");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Model model = BuildModel(bytes);
    // A buffer larger than the file, as the default one is for every input of the fuzzer (the
    // default size itself would cost a megabyte of page faults per run).
    CheckReader(bytes, model, std::min(kinshade::TReadGed::kDefaultBufferSize, size + 1));
    // A tiny buffer puts refills, a CR LF pair split across two reads and a growing buffer at
    // every place in the input; larger inputs get a larger one to keep the fuzzer fast.
    uint32_t hash = Hash(bytes);
    CheckReader(bytes, model, size < 4096 ? 1 + hash % 40 : 64 + hash % 4096);
    return 0;
}
