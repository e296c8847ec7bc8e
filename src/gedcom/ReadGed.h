#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gedcom/ReadWarning.h"
#include "platform/InputSource.h"
#include "platform/Utf16.h"

namespace kinshade {

// Forward-only cursor over the lines of a GEDCOM file. Reads through a few buffers, so memory does
// not grow with the file; bytes pass unchanged. Lines of text without a level (a value split by a
// bare line end) are joined to the value of the line before them after a CR, with a warning.
// A line longer than LineSource::kMaxLineBytes, joined text included, ends the read with an error.
// A file of more than a few buffers is split into lines on a thread of its own, a few buffers
// ahead of the caller; errors and warnings still arrive at the line they concern.
class TReadGed {
public:
    static constexpr size_t kDefaultBufferSize = size_t{1} << 19;

    // bufferSize is the read buffer's starting size (it grows to hold a longer line); tests make
    // it tiny to test refills.
    explicit TReadGed(const std::string& fileName, size_t bufferSize = kDefaultBufferSize);
    // Reads from any input: a file, or bytes in memory (tests, fuzz targets).
    explicit TReadGed(std::unique_ptr<InputSource> input, size_t bufferSize = kDefaultBufferSize);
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

    // True when the current line's bytes in the file, CR LF included, are exactly what TWriteGed
    // writes for its fields; RawLine() then gives them (valid as the fields are).
    bool InWriterForm() const { return writerForm_; }
    std::string_view RawLine() const;
    // Called before the buffer behind earlier lines' views is reused: whoever keeps such views
    // beyond the next NextLine call uses them up here.
    void SetBeforeRecycle(std::function<void()> call) { beforeRecycle_ = std::move(call); }

    // Physical line number (from 1) where the current line starts.
    long LineNumber() const { return lineNumber_; }
    // How many physical lines the input holds, blank ones included; known once NextLine has
    // returned false.
    long PhysicalLines() const { return physicalLines_; }
    // On a record's header line (level 0): how many bytes of the input come before the line. For a
    // UTF-16 file it counts bytes of the UTF-8 text read, not of the file.
    uint64_t RecordOffset() const { return recordOffset_; }
    const std::string& FileName() const { return fileName_; }
    // Whether the input began with a UTF-8 byte-order mark: an output in its place writes one too.
    bool ByteOrderMark() const { return byteOrderMark_; }
    // The identity of the file as it was opened (nothing for input that is no file on the disk).
    const std::optional<FileIdentity>& Identity() const { return identity_; }
    bool IsRegularFile() const { return regularFile_; }
    // The form of the file's bytes: UTF-16 is read as UTF-8, and an output in its place is
    // written back as UTF-16 of the same byte order.
    TextEncoding Encoding() const { return encoding_; }
    // The input as the reader takes it (UTF-8 made of a UTF-16 file).
    const InputSource& Input() const;
    // The fingerprint of every byte of the input; complete once NextLine has returned false.
    uint64_t Fingerprint() const;
    // The fingerprints of the input's blocks, when its source was asked to keep them.
    const std::vector<uint64_t>& BlockFingerprints() const;

    // The first warnings, in file order, and how many there were in all.
    static constexpr size_t kMaxKeptWarnings = kMaxKeptReadWarnings;
    const std::vector<ReadWarning>& Warnings() const { return warnings_; }
    size_t WarningCount() const { return warningCount_; }

    // Progress: bytes taken from the file so far (up to a buffer ahead of the current line; all
    // of them at the end) and the file's size when it was opened.
    uint64_t BytesRead() const { return bytesConsumed_; }
    uint64_t FileSize() const { return fileSize_; }

private:
    struct Batch;
    class Producer;

    // Moves on to the next batch of lines; false at the end of the input.
    bool NextBatch();

    std::string fileName_;
    TextEncoding encoding_ = TextEncoding::Bytes;  // set before the producer is made
    uint64_t fileSize_ = 0;
    bool byteOrderMark_ = false;
    std::optional<FileIdentity> identity_;
    bool regularFile_ = false;
    std::unique_ptr<Producer> producer_;
    std::unique_ptr<Batch> batch_;  // the lines being handed out
    size_t next_ = 0;               // index of the next line in batch_
    size_t warningsTaken_ = 0;      // warnings of batch_ passed on so far
    size_t headersTaken_ = 0;       // header offsets of batch_ passed on so far

    int16_t level_ = 0;
    std::string_view xref_;
    std::string_view tag_;
    std::string_view value_;
    long lineNumber_ = 0;
    long physicalLines_ = 0;
    uint64_t recordOffset_ = 0;
    bool writerForm_ = false;
    uint64_t bytesConsumed_ = 0;
    std::function<void()> beforeRecycle_;

    std::vector<ReadWarning> warnings_;
    size_t warningCount_ = 0;
};

}  // namespace kinshade
