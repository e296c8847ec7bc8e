#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace kinshade {

class TBackgroundWriter;

// Writes GEDCOM lines, CR LF terminated, bytes unchanged. Every CR inside a value becomes a
// continuation line. ContMode 0: continuation lines one level down; 2: at the line's own level;
// 1: as 0, with long pieces wrapped after at most 81 characters and marked with "+".
class TWriteGed {
public:
    // Creates the file, or empties it when it exists.
    TWriteGed(const std::string& fileName, int contMode);
    TWriteGed(std::unique_ptr<OutputFile> file, int contMode);
    // Closes the file after writing out what is buffered; errors at this point cannot be
    // reported, so callers that care call Close first.
    ~TWriteGed();
    TWriteGed(const TWriteGed&) = delete;
    TWriteGed& operator=(const TWriteGed&) = delete;

    void WriteLine(int level, std::string_view tag, std::string_view value,
                   std::string_view xref = {});

    // Writes out the buffer and flushes the file to the disk.
    void Sync();
    // Writes out the buffer and closes the file, raising Error on any failure.
    void Close();

    uint64_t BytesWritten() const { return written_ + buffer_.size(); }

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
    std::unique_ptr<TBackgroundWriter> background_;
    bool noBackground_ = false;
    int contMode_;
    std::string buffer_;
    uint64_t written_ = 0;
};

}  // namespace kinshade
