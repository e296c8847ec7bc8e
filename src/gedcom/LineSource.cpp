#include "gedcom/LineSource.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <fmt/format.h>

#include "platform/Error.h"
#include "platform/Text.h"

namespace kinshade {

namespace {

constexpr size_t kExcerptLength = 40;

// Index of the first byte that is no space or tab (the line's size when there is none).
size_t SkipBlanks(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
        ++i;
    }
    return i;
}

bool IsBlank(std::string_view line) {
    // Nearly every line starts with its level: decide on the first byte when it can.
    if (!line.empty() && line[0] != ' ' && line[0] != '\t') {
        return false;
    }
    return SkipBlanks(line) == line.size();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

LineSource::LineSource(std::unique_ptr<InputSource> input, size_t bufferSize, size_t maxLineBytes)
    : input_(std::move(input)),
      fileName_(input_->Name()),
      startSize_(std::max<size_t>(bufferSize, 1)),
      maxLineBytes_(maxLineBytes),
      buffer_(startSize_) {
    fileSize_ = input_->Size();
    if (fileSize_ != 0 && fileSize_ < buffer_.size()) {
        // A small file needs no large buffer (and no megabyte to clear on every pass).
        startSize_ = static_cast<size_t>(fileSize_) + 1;
        buffer_.resize(startSize_);
        buffer_.shrink_to_fit();
    }
    CheckEncoding();
}

LineSource::~LineSource() = default;

void LineSource::CheckEncoding() {
    while (!eof_ && end_ < 3) {
        Fill();
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer_.data());
    size_t n = end_;
    if (n >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf) {
        begin_ = 3;
        byteOrderMark_ = true;
        bytesConsumed_ = 3;
    }
}

size_t LineSource::GrownSize(size_t size) const {
    // At most one byte more than the longest line: room for its line end, and the proof of a
    // longer one. A buffer past half the bound goes there at once: doubled once more, it would
    // pass the bound, and a buffer of nearly the bound would be copied to grow by a little.
    size_t grown = size * 2;
    if (grown > maxLineBytes_ / 2) {
        grown = maxLineBytes_ + 1;
    }
    return std::max(size + 1, grown);
}

void LineSource::MakeRoom() {
    bool full = end_ - begin_ == buffer_.size();  // a line longer than the buffer
    if (begin_ == 0 && !full) {
        return;  // the rest of the buffer is free: nothing moves
    }
    if (viewsHeld_ && bufferOwner_ != nullptr) {
        // Earlier views point into this buffer: it goes to the owner whole.
        // After a longer line the buffers shrink back to the starting size.
        size_t tail = end_ - begin_;
        Buffer fresh =
            bufferOwner_->Acquire(full ? GrownSize(tail) : std::max(startSize_, GrownSize(tail)));
        std::memcpy(fresh.data(), buffer_.data() + begin_, end_ - begin_);
        bufferOwner_->Retire(std::move(buffer_));
        buffer_ = std::move(fresh);
        viewsHeld_ = false;
    } else {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        if (full) {
            // Exactly the size asked for: a resize alone may take twice the room.
            size_t grown = GrownSize(buffer_.size());
            buffer_.reserve(grown);
            buffer_.resize(grown);
        }
    }
    end_ -= begin_;
    begin_ = 0;
}

bool LineSource::Fill() {
    MakeRoom();
    size_t got = input_->Read(buffer_.data() + end_, buffer_.size() - end_);
    if (got == 0) {
        eof_ = true;
        return false;
    }
    end_ += got;
    return true;
}

size_t LineSource::FindLineEnd(size_t from) const {
    const char* data = buffer_.data();
    size_t i = from;
#if defined(__SSE2__)
    // Sixteen bytes at a time: lines are short, so one call of this beats two memchr calls.
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= end_; i += 16) {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        int mask =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf)));
        if (mask != 0) {
            return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
#endif
    for (; i < end_; ++i) {
        if (data[i] == '\r' || data[i] == '\n') {
            return i;
        }
    }
    return kNoLineEnd;
}

bool LineSource::ReadRawLine(std::string_view& line, long& lineNumber) {
    for (;;) {
        if (swallow_ != 0) {
            if (begin_ == end_ && !eof_) {
                Fill();
            }
            if (begin_ < end_ && buffer_[begin_] == swallow_) {
                ++begin_;
                ++bytesConsumed_;
            }
            swallow_ = 0;
        }
        if (begin_ == end_) {
            if (eof_ || !Fill()) {
                return false;
            }
            continue;
        }
        size_t stop = FindLineEnd(begin_ + scanned_);
        size_t lineEnd;
        if (stop == kNoLineEnd) {
            if (!eof_) {
                // A line longer than what is buffered: remember how far it holds no line end.
                if (end_ - begin_ > maxLineBytes_) {
                    FailTooLong(physicalLine_ + 1);
                }
                scanned_ = end_ - begin_;
                Fill();
                continue;
            }
            lineEnd = end_;
            line = std::string_view(buffer_.data() + begin_, lineEnd - begin_);
            begin_ = end_;
            crLfEnd_ = false;
        } else {
            lineEnd = stop;
            line = std::string_view(buffer_.data() + begin_, lineEnd - begin_);
            swallow_ = buffer_[stop] == '\r' ? '\n' : '\r';
            // (A CR whose LF is not read yet counts as no CR LF: the line is written, not copied.)
            crLfEnd_ = swallow_ == '\n' && stop + 1 < end_ && buffer_[stop + 1] == '\n';
            begin_ = stop + 1;
        }
        if (line.size() > maxLineBytes_) {
            FailTooLong(physicalLine_ + 1);
        }
        scanned_ = 0;
        bytesConsumed_ += line.size() + (stop == kNoLineEnd ? 0 : 1);
        lineNumber = ++physicalLine_;
        if (!IsBlank(line)) {
            return true;
        }
    }
}

bool LineSource::NextStartsWithLevel() const {
    size_t i = begin_;
    if (swallow_ != 0 && i < end_ && buffer_[i] == swallow_) {
        ++i;
    }
    return i < end_ && IsDigit(buffer_[i]);
}

bool LineSource::NextLine() {
    std::string_view line;
    long number = 0;
    if (havePending_) {
        line = pending_;
        number = pendingLine_;
        crLfEnd_ = pendingCrLfEnd_;
        havePending_ = false;
    } else if (!ReadRawLine(line, number)) {
        return false;
    }
    // Every byte before begin_ has been taken, so the buffer starts bytesConsumed_ - begin_ bytes
    // into the input; the line is still in it.
    lineOffset_ = bytesConsumed_ - begin_ + static_cast<uint64_t>(line.data() - buffer_.data());
    ParseLine(line, number);
    joined_ = false;
    if (NextStartsWithLevel()) {
        return true;  // the common case: no text line follows to be joined
    }

    // Text lines without a level that follow belong to this line's value. Reading them may move
    // the buffer, so the fields are copied first.
    ownXref_.assign(xref_);
    ownTag_.assign(tag_);
    joinedValue_.assign(value_);
    joined_ = true;
    writerForm_ = false;
    xref_ = ownXref_;
    tag_ = ownTag_;
    size_t joinedSize = line.size();  // of the whole line, as the bound counts it
    while (ReadRawLine(line, number)) {
        size_t first = SkipBlanks(line);
        if (IsDigit(line[first])) {
            pending_ = line;
            pendingLine_ = number;
            pendingCrLfEnd_ = crLfEnd_;
            havePending_ = true;
            break;
        }
        if (joinedSize + 1 + line.size() > maxLineBytes_) {
            FailTooLong(lineNumber_);
        }
        joinedSize += 1 + line.size();
        size_t needed = joinedValue_.size() + 1 + line.size();
        if (needed > joinedValue_.capacity()) {
            // Grown as the buffer grows, never past the bound. Made afresh: a string's own
            // reserve takes at least twice its room.
            std::string grown;
            grown.reserve(
                std::min(std::max(needed, GrownSize(joinedValue_.capacity())), maxLineBytes_));
            grown.append(joinedValue_);
            joinedValue_.swap(grown);
        }
        joinedValue_ += '\r';
        joinedValue_.append(line);
        Warn(number, "text without a level joined to the value of the line before it");
    }
    value_ = joinedValue_;
    return true;
}

void LineSource::ParseLine(std::string_view line, long lineNumber) {
    size_t n = line.size();
    size_t i = SkipBlanks(line);
    if (!IsDigit(line[i])) {
        Fail(lineNumber, line, "not a GEDCOM file: the first line does not begin with a level");
    }
    // Whether the writer would give back these very bytes: no blanks before the level, no
    // leading zero, single spaces between the fields, a space after the tag and CR LF at the end.
    bool writerForm = crLfEnd_ && i == 0;
    const size_t levelStart = i;
    int level = 0;
    while (i < n && IsDigit(line[i])) {
        level = level * 10 + (line[i] - '0');
        if (level > 32767) {
            Fail(lineNumber, line, "level above 32767");
        }
        ++i;
    }
    writerForm = writerForm && (line[levelStart] != '0' || i == levelStart + 1);
    if (i < n && line[i] != ' ') {
        Fail(lineNumber, line, "no space after the level");
    }
    const size_t levelEnd = i;
    while (i < n && line[i] == ' ') {
        ++i;
    }
    writerForm = writerForm && i == levelEnd + 1;
    if (i == n) {
        Fail(lineNumber, line, "line without a tag");
    }
    xref_ = {};
    if (line[i] == '@') {
        size_t close = line.find('@', i + 1);
        if (close == std::string_view::npos) {
            Fail(lineNumber, line, "cross-reference identifier without its closing \"@\"");
        }
        if (close == i + 1) {
            Fail(lineNumber, line, "empty cross-reference identifier");
        }
        xref_ = line.substr(i + 1, close - i - 1);
        i = close + 1;
        if (i < n && line[i] != ' ') {
            Fail(lineNumber, line, "no space after the cross-reference identifier");
        }
        const size_t xrefEnd = i;
        while (i < n && line[i] == ' ') {
            ++i;
        }
        writerForm = writerForm && i == xrefEnd + 1;
        if (i == n) {
            Fail(lineNumber, line, "line without a tag");
        }
        if (line[i] == '@') {
            // Such a tag could never be written without the identifier before it: the line
            // would read back as a broken identifier.
            Fail(lineNumber, line, "tag beginning with \"@\"");
        }
    }
    // Tags are short: a plain loop beats a library search here.
    size_t tagEnd = i;
    while (tagEnd < n && line[tagEnd] != ' ') {
        ++tagEnd;
    }
    tag_ = line.substr(i, tagEnd - i);
    value_ = tagEnd < n ? line.substr(tagEnd + 1) : std::string_view();
    writerForm_ = writerForm && tagEnd < n;
    level_ = static_cast<int16_t>(level);
    lineNumber_ = lineNumber;
}

void LineSource::Fail(long lineNumber, std::string_view line, const std::string& what) const {
    throw Error(fileName_, lineNumber,
                fmt::format("{}: \"{}\"", what, PrintableExcerpt(line, kExcerptLength)));
}

void LineSource::FailTooLong(long lineNumber) const {
    constexpr size_t kMiB = size_t{1} << 20;
    std::string bound = maxLineBytes_ % kMiB == 0 ? fmt::format("{} MiB", maxLineBytes_ / kMiB)
                                                  : fmt::format("{} bytes", maxLineBytes_);
    throw Error(fileName_, fmt::format("line {} is longer than {}", lineNumber, bound));
}

void LineSource::Warn(long lineNumber, std::string message) {
    ++warningCount_;
    if (warnings_.size() < kMaxKeptReadWarnings) {
        warnings_.push_back({lineNumber, std::move(message)});
    }
}

}  // namespace kinshade
