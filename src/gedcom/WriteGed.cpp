/*
 * Turns GEDCOM fields into CR LF lines and brings them to the file in order through gathered lines
 * still in the caller's memory, a buffer of about a megabyte, and a background writer that takes
 * full buffers. Gathered lines enter the buffer before a new line is formed, and background work
 * finishes before a direct write to the file. A value is split at its CRs first, then by width in
 * the wrapped mode. Close must come last, since it gives up the file.
 */
#include "gedcom/WriteGed.h"

#include <fmt/format.h>

#include <system_error>

#include "gedcom/BackgroundWriter.h"
#include "platform/Error.h"

namespace kinshade {

namespace {

constexpr size_t kFlushAt = size_t{1} << 20;
// Counts bytes of the value alone: level, tag and the "+" mark come on top.
constexpr size_t kWrapWidth = 81;
constexpr int kMaxLevel = 32767;

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Where the wrapped mode cuts a piece that is longer than the wrap width: after the last space
// among the first 81 characters, else after the last character that is no ASCII letter or digit,
// else after character 81, so that every cut shortens the text.
size_t WrapBreak(std::string_view piece) {
    std::string_view head = piece.substr(0, kWrapWidth);
    size_t space = head.find_last_of(' ');
    if (space != std::string_view::npos) {
        // The space stays with the piece before the cut: a last space at index 70 gives a cut of
        // 71.
        return space + 1;
    }
    for (size_t i = head.size(); i > 0; --i) {
        if (!IsAsciiAlnum(head[i - 1])) {
            return i;
        }
    }
    return kWrapWidth;
}

}  // namespace

TWriteGed::TWriteGed(const std::string& fileName, ContinuationMode contMode)
    : TWriteGed(RealFileSystem().Create(fileName), contMode) {}

TWriteGed::TWriteGed(std::unique_ptr<OutputFile> file, ContinuationMode contMode)
    : file_(std::move(file)), contMode_(contMode) {
    // The room above the flush size lets a short line cross the limit without making the buffer
    // grow.
    buffer_.reserve(kFlushAt + 4096);
}

TWriteGed::~TWriteGed() {
    if (file_) {
        try {
            Close();
        } catch (const Error&) {
            // Nothing can be reported from here; callers that care close explicitly.
        }
    }
}

void TWriteGed::AppendLevel(int level) {
    if (level >= 0 && level < 10) {
        buffer_ += static_cast<char>('0' + level);  // nearly every line
        return;
    }
    fmt::format_int digits(level);
    buffer_.append(digits.data(), digits.size());
}

void TWriteGed::EndLine() {
    buffer_ += "\r\n";
    if (buffer_.size() >= kFlushAt) {
        FlushFullBuffer();
    }
}

void TWriteGed::AppendText(std::string_view text) {
    if (text.size() < kFlushAt) {
        buffer_.append(text);
        return;
    }
    // A huge value goes straight to the file instead of growing the buffer to its size.
    FlushBuffer();
    // The flush has already put all earlier bytes in the file, so this write lands in its place.
    // These bytes never enter buffer_ and are counted here.
    file_->Write(text.data(), text.size());
    written_ += text.size();
}

void TWriteGed::WriteBytes(std::string_view bytes) {
    FlushCopied();
    AppendText(bytes);
}

bool TWriteGed::WritesAsIs(std::string_view value) const {
    // Measures the whole value, CRs included: two pieces of 50 bytes around a CR make 101 and give
    // false, though neither piece would be cut.
    return contMode_ != ContinuationMode::Wrapped || value.size() <= kWrapWidth;
}

void TWriteGed::CopyLine(std::string_view line) {
    // The size is tested first because copied_ keeps its old address after a flush.
    if (copiedSize_ != 0 && copied_ + copiedSize_ == line.data()) {
        copiedSize_ += line.size();
        return;
    }
    FlushCopied();
    copied_ = line.data();
    copiedSize_ = line.size();
}

void TWriteGed::FlushCopied() {
    if (copiedSize_ == 0) {
        return;
    }
    std::string_view lines(copied_, copiedSize_);
    // Cleared before AppendText, which for a huge run calls FlushBuffer and so comes back here;
    // the lines would otherwise be written again.
    copiedSize_ = 0;
    AppendText(lines);
    if (buffer_.size() >= kFlushAt) {
        FlushFullBuffer();
    }
}

void TWriteGed::FlushFullBuffer() {
    if (!background_ && !noBackground_) {
        try {
            background_ = std::make_unique<BackgroundWriter>(*file_);
        } catch (const std::system_error&) {
            noBackground_ = true;  // no thread to be had: write in line
        }
    }
    if (!background_) {
        FlushBuffer();
        return;
    }
    written_ += buffer_.size();
    background_->Submit(buffer_);
    buffer_.reserve(kFlushAt + 4096);
}

void TWriteGed::FlushBuffer() {
    FlushCopied();
    if (background_) {
        background_->Finish();  // what was handed over comes first
    }
    if (!buffer_.empty()) {
        file_->Write(buffer_.data(), buffer_.size());
        written_ += buffer_.size();
        buffer_.clear();
    }
}

void TWriteGed::WriteLine(int level, std::string_view tag, std::string_view value,
                          std::string_view xref) {
    FlushCopied();
    // Checked before any byte of this line is buffered, so the error leaves no half line behind.
    if (contMode_ != ContinuationMode::SameLevel && level >= kMaxLevel &&
        value.find('\r') != std::string_view::npos) {
        throw Error(file_->Path(),
                    fmt::format("a value with a line break on a line of level {} would need "
                                "continuation lines above level {}",
                                level, kMaxLevel));
    }
    AppendLevel(level);
    buffer_ += ' ';
    if (!xref.empty()) {
        buffer_ += '@';
        AppendText(xref);
        buffer_ += "@ ";
    }
    AppendText(tag);
    buffer_ += ' ';
    if (value.size() <= kWrapWidth && value.find('\r') == std::string_view::npos) {
        // The common line: one short piece (or none), no continuation.
        buffer_.append(value);
        EndLine();
        return;
    }
    bool first = true;
    size_t start = 0;
    for (;;) {
        size_t cr = value.find('\r', start);
        // A CR at the very end leaves an empty last piece, which still gets its line: "a\rb\r"
        // gives "a", "b" and "".
        WriteValuePiece(level, value.substr(start, cr == std::string_view::npos ? cr : cr - start),
                        first);
        if (cr == std::string_view::npos) {
            break;
        }
        start = cr + 1;
    }
}

void TWriteGed::WriteContinuation(int level, std::string_view text, bool wrapped) {
    // For "a\rb" at level 1, "b" goes on a level 2 line, or on level 1 in the SameLevel mode.
    AppendLevel(contMode_ == ContinuationMode::SameLevel ? level : level + 1);
    buffer_ += " CONT ";
    AppendText(text);
    if (wrapped) {
        buffer_ += '+';
    }
    EndLine();
}

void TWriteGed::WriteValuePiece(int level, std::string_view piece, bool& first) {
    if (contMode_ == ContinuationMode::Wrapped) {
        // 200 letters without a break become 81, 81 and 38 bytes, the first two marked "+". A cut
        // is shorter than the piece, so the remainder is never empty.
        while (piece.size() > kWrapWidth) {
            size_t cut = WrapBreak(piece);
            if (first) {
                buffer_.append(piece.substr(0, cut));
                buffer_ += '+';
                EndLine();
                first = false;
            } else {
                WriteContinuation(level, piece.substr(0, cut), true);
            }
            piece.remove_prefix(cut);
        }
    }
    if (first) {
        AppendText(piece);
        EndLine();
        first = false;
    } else {
        WriteContinuation(level, piece, false);
    }
}

void TWriteGed::Sync() {
    FlushBuffer();
    file_->Sync();
}

void TWriteGed::Close() {
    if (!file_) {
        return;
    }
    try {
        FlushBuffer();
    } catch (...) {
        // The background writer works on *file_, so it goes first. With file_ empty, the
        // destructor and a second Close do nothing.
        background_.reset();
        buffer_.clear();
        file_.reset();
        throw;
    }
    background_.reset();
    // Moved out beforehand, so that file_ is empty even when closing throws.
    std::unique_ptr<OutputFile> file = std::move(file_);
    file->Close();
}

}  // namespace kinshade
