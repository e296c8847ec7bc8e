#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace kinshade {

class BackgroundWriter;

// Where the continuation lines of a value with line breaks go.
enum class ContinuationMode {
    NextLevel = 0,  // one level below the line; long pieces are never cut
    Wrapped = 1,  // as NextLevel, with long pieces wrapped after at most 81 characters, marked "+"
    SameLevel = 2,  // at the line's own level
};

// The part of a value that TWriteGed writes on the line itself (unwrapped): everything before its
// first CR, each CR starting a continuation line.
inline std::string_view OwnLineText(std::string_view value) {
    return value.substr(0, value.find('\r'));
}

// Writes GEDCOM lines, CR LF terminated, bytes unchanged. Every CR inside a value becomes a
// continuation line, placed as the continuation mode says.
class TWriteGed {
public:
    // Creates the file, or empties it when it exists.
    TWriteGed(const std::string& fileName, ContinuationMode contMode);
    TWriteGed(std::unique_ptr<OutputFile> file, ContinuationMode contMode);
    // Closes the file after writing out what is buffered; errors at this point cannot be
    // reported, so callers that care call Close first.
    ~TWriteGed();
    TWriteGed(const TWriteGed&) = delete;
    TWriteGed& operator=(const TWriteGed&) = delete;

    void WriteLine(int level, std::string_view tag, std::string_view value,
                   std::string_view xref = {});
    // Writes bytes as they stand, outside any line: a byte-order mark before the first line.
    void WriteBytes(std::string_view bytes);

    // True when a line with this value, in this writer's form, is written as it stands (a long
    // value is cut into pieces in the wrapped mode).
    bool WritesAsIs(std::string_view value) const;
    // Writes a whole line already in this writer's form, CR LF included. Lines that follow one
    // another in memory are gathered and written in one piece: the caller keeps their bytes
    // valid until the next write of any other kind, or FlushCopied, or ForgetCopied.
    void CopyLine(std::string_view line);
    void FlushCopied();
    // Lets go of gathered lines without writing them (their bytes are going away on an error).
    void ForgetCopied() { copiedSize_ = 0; }

    // Writes out the buffer and flushes the file to the disk.
    void Sync();
    // Writes out the buffer and closes the file, raising Error on any failure.
    void Close();

    uint64_t BytesWritten() const { return written_ + buffer_.size() + copiedSize_; }

private:
    void WriteValuePiece(int level, std::string_view piece, bool& first);
    void WriteContinuation(int level, std::string_view text, bool wrapped);
    void EndLine();
    // Writes out the buffer, after whatever is being written in the background.
    void FlushBuffer();
    // Hands a full buffer to the background writer (started on the first one) and goes on.
    void FlushFullBuffer();
    void AppendText(std::string_view text);
    void AppendLevel(int level);

    std::unique_ptr<OutputFile> file_;
    // Declared after the file: it is gone before the file is.
    std::unique_ptr<BackgroundWriter> background_;
    bool noBackground_ = false;
    ContinuationMode contMode_;
    std::string buffer_;
    uint64_t written_ = 0;
    const char* copied_ = nullptr;  // lines gathered by CopyLine, not yet in the buffer
    size_t copiedSize_ = 0;
};

}  // namespace kinshade
