#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/ReadWarning.h"
#include "platform/InputSource.h"

namespace kinshade {

// Splits a GEDCOM file into lines and their fields, forward only, through a read buffer that
// grows only for a longer line. This is the engine behind TReadGed, which hands the lines on in
// batches (possibly from a thread of its own).
//
// The fields of the current line are views into the read buffer, or into owned copies when text
// lines were joined to the value (Joined()). While the owner still holds views into the buffer
// (HoldViews(true)), a refill does not move its bytes: it hands the whole buffer to the owner
// and goes on in a fresh one, so earlier views stay valid as long as the owner keeps that buffer.
class LineSource {
public:
    using Buffer = std::vector<char>;

    // Where buffers come from and go to while views are held.
    class BufferOwner {
    public:
        virtual ~BufferOwner() = default;
        // A buffer of at least size bytes (its contents do not matter).
        virtual Buffer Acquire(size_t size) = 0;
        // Takes the buffer that earlier views point into.
        virtual void Retire(Buffer&& full) = 0;
    };

    // The longest line read: a longer one (a file that is no text, an endless stream) ends the
    // read with an error instead of growing the buffer without end.
    static constexpr size_t kMaxLineBytes = size_t{256} << 20;

    // maxLineBytes is the longest line accepted (value joins included); tests make it small.
    LineSource(std::unique_ptr<InputSource> input, size_t bufferSize,
               size_t maxLineBytes = kMaxLineBytes);
    ~LineSource();
    LineSource(const LineSource&) = delete;
    LineSource& operator=(const LineSource&) = delete;

    void SetBufferOwner(BufferOwner* owner) { bufferOwner_ = owner; }
    void HoldViews(bool holding) { viewsHeld_ = holding; }

    // Makes the next line current; false at the end of the input.
    bool NextLine();

    int16_t Level() const { return level_; }
    std::string_view XRef() const { return xref_; }
    std::string_view Tag() const { return tag_; }
    std::string_view Value() const { return value_; }
    long LineNumber() const { return lineNumber_; }
    // How many physical lines were read so far, blank ones included.
    long PhysicalLines() const { return physicalLine_; }
    // Where the current line begins in the input: how many bytes come before it (of the UTF-8
    // text, for a UTF-16 file).
    uint64_t LineOffset() const { return lineOffset_; }
    // True when text lines were joined to the current line (its fields are owned copies).
    bool Joined() const { return joined_; }
    // True when the current line's bytes, with their CR LF, are exactly what TWriteGed writes
    // for its fields (so an output may copy them as they stand).
    bool InWriterForm() const { return writerForm_; }

    const std::string& FileName() const { return fileName_; }
    const InputSource& Input() const { return *input_; }
    // Whether the input began with a UTF-8 byte-order mark (which is no part of any line).
    bool ByteOrderMark() const { return byteOrderMark_; }
    uint64_t BytesRead() const { return bytesConsumed_; }
    uint64_t FileSize() const { return fileSize_; }
    size_t BufferSize() const { return buffer_.size(); }
    const char* BufferData() const { return buffer_.data(); }
    const std::vector<ReadWarning>& Warnings() const { return warnings_; }
    size_t WarningCount() const { return warningCount_; }

    // Gives up the current buffer (the source is finished with it).
    Buffer TakeBuffer() { return std::move(buffer_); }

private:
    static constexpr size_t kNoLineEnd = static_cast<size_t>(-1);
    size_t FindLineEnd(size_t from) const;
    bool ReadRawLine(std::string_view& line, long& lineNumber);
    bool NextStartsWithLevel() const;
    bool Fill();
    void MakeRoom();
    // The size a buffer grows to for a line longer than size bytes: doubled, or past half the
    // bound straight to the longest line's size (and a byte for its line end).
    size_t GrownSize(size_t size) const;
    [[noreturn]] void FailTooLong(long lineNumber) const;
    void ParseLine(std::string_view line, long lineNumber);
    void CheckEncoding();
    [[noreturn]] void Fail(long lineNumber, std::string_view line, const std::string& what) const;
    void Warn(long lineNumber, std::string message);

    std::unique_ptr<InputSource> input_;
    std::string fileName_;
    size_t startSize_;  // the buffer size to go back to after a longer line
    size_t maxLineBytes_;
    Buffer buffer_;
    size_t begin_ = 0;  // first unread byte in buffer_
    size_t end_ = 0;    // one past the last valid byte in buffer_
    bool eof_ = false;
    bool byteOrderMark_ = false;
    size_t scanned_ = 0;  // bytes after begin_ known to hold no line end
    char swallow_ = 0;    // the second byte of a CR LF or LF CR pair still to be skipped
    long physicalLine_ = 0;
    uint64_t bytesConsumed_ = 0;
    uint64_t fileSize_ = 0;

    BufferOwner* bufferOwner_ = nullptr;
    bool viewsHeld_ = false;

    bool havePending_ = false;
    std::string_view pending_;
    long pendingLine_ = 0;
    bool pendingCrLfEnd_ = false;
    bool crLfEnd_ = false;  // the raw line just read ended in CR LF
    bool writerForm_ = false;

    int16_t level_ = 0;
    std::string_view xref_;
    std::string_view tag_;
    std::string_view value_;
    bool joined_ = false;
    std::string ownXref_;
    std::string ownTag_;
    std::string joinedValue_;
    long lineNumber_ = 0;
    uint64_t lineOffset_ = 0;

    std::vector<ReadWarning> warnings_;
    size_t warningCount_ = 0;
};

}  // namespace kinshade
