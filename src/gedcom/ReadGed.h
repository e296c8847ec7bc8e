#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kinshade {

// A repair the reader made to the input, with the line it concerns.
struct ReadWarning {
    long line = 0;
    std::string message;
};

// Forward-only cursor over the lines of a GEDCOM file. Reads through a fixed buffer, so memory
// does not grow with the file; bytes pass unchanged. Lines of text without a level (a value split
// by a bare line end) are joined to the value of the line before them after a CR, with a warning.
class TReadGed {
public:
    static constexpr size_t kDefaultBufferSize = size_t{1} << 20;

    // ReadMode is kept for the interface's sake; every caller reads lines. bufferSize is the read
    // buffer's starting size (it grows to hold a longer line); tests make it tiny to test refills.
    TReadGed(const std::string& fileName, bool readMode = true,
             size_t bufferSize = kDefaultBufferSize);
    ~TReadGed();
    TReadGed(const TReadGed&) = delete;
    TReadGed& operator=(const TReadGed&) = delete;

    // Makes the next line current; false at the end of the input.
    bool NextLine();

    // The fields of the current line: views that stay valid until the next call of NextLine.
    int16_t Level() const { return level_; }
    std::string_view XRef() const { return xref_; }
    std::string_view Tag() const { return tag_; }
    std::string_view Value() const { return value_; }

    // Physical line number (from 1) where the current line starts.
    long LineNumber() const { return lineNumber_; }
    const std::string& FileName() const { return fileName_; }

    // The first warnings, in file order, and how many there were in all.
    static constexpr size_t kMaxKeptWarnings = 1000;
    const std::vector<ReadWarning>& Warnings() const { return warnings_; }
    size_t WarningCount() const { return warningCount_; }

    // Progress: bytes consumed so far and the file's size when it was opened.
    uint64_t BytesRead() const { return bytesConsumed_; }
    uint64_t FileSize() const { return fileSize_; }

private:
    // Index of the first CR or LF at or after from, or kNoLineEnd.
    static constexpr size_t kNoLineEnd = static_cast<size_t>(-1);
    size_t FindLineEnd(size_t from) const;
    bool ReadRawLine(std::string_view& line, long& lineNumber);
    // True when the next line is in the buffer and starts with a digit (so it is no text line).
    bool NextStartsWithLevel() const;
    bool Fill();
    void ParseLine(std::string_view line, long lineNumber);
    void CheckEncoding();
    [[noreturn]] void Fail(long lineNumber, std::string_view line, const std::string& what) const;
    void Warn(long lineNumber, std::string message);

    std::string fileName_;
    int fd_ = -1;
    std::vector<char> buffer_;
    size_t begin_ = 0;  // first unread byte in buffer_
    size_t end_ = 0;    // one past the last valid byte in buffer_
    bool eof_ = false;
    size_t scanned_ = 0;  // bytes after begin_ known to hold no line end
    char swallow_ = 0;    // the second byte of a CR LF or LF CR pair still to be skipped
    long physicalLine_ = 0;
    uint64_t bytesConsumed_ = 0;
    uint64_t fileSize_ = 0;

    bool havePending_ = false;
    std::string_view pending_;
    long pendingLine_ = 0;
    bool anyLine_ = false;

    // The fields point into the buffer, or into the owned copies below once text lines are
    // joined to the line (reading them may move the buffer).
    int16_t level_ = 0;
    std::string_view xref_;
    std::string_view tag_;
    std::string_view value_;
    std::string ownXref_;
    std::string ownTag_;
    std::string joined_;
    long lineNumber_ = 0;

    std::vector<ReadWarning> warnings_;
    size_t warningCount_ = 0;
};

}  // namespace kinshade
