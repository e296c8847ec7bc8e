#pragma once

#include <memory>

#include "platform/FileSystem.h"
#include "platform/InputSource.h"

namespace kinshade {

// The form of a file's bytes: UTF-16 in either byte order, or anything else (UTF-8, an 8-bit
// character set), which is read and written as it stands.
enum class TextEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

// Recognises UTF-16 from the first bytes (a byte-order mark FF FE or FE FF; without one, a NUL
// among the first two bytes: first means big-endian, second little-endian) and then reads it as
// UTF-8, decoded as it streams; its byte-order mark becomes the UTF-8 one. Other input passes
// unchanged. UTF-16 with an odd number of bytes or an unpaired surrogate raises Error
// "FILE: not valid UTF-16". encoding is set to what was found.
std::unique_ptr<InputSource> DecodeUtf16(std::unique_ptr<InputSource> input,
                                         TextEncoding& encoding);

// An output file that takes UTF-8 and writes it in the given form (Bytes: as it stands).
std::unique_ptr<OutputFile> EncodeAs(TextEncoding encoding, std::unique_ptr<OutputFile> file);

}  // namespace kinshade
