#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace kinshade {

// Bytes read forward, once: a file on the disk or a buffer in memory. The reader takes its input
// through this seam, so tests and fuzz targets need no temporary files.
class InputSource {
public:
    virtual ~InputSource() = default;
    // Reads up to size bytes into data; 0 at the end. Raises Error (with the name) on failure.
    virtual size_t Read(char* data, size_t size) = 0;
    // The size in bytes when it is known beforehand (a regular file, a buffer), else 0.
    virtual uint64_t Size() const = 0;
    // The name that messages give for the input: the file's path.
    virtual const std::string& Name() const = 0;
};

// Opens a file for reading; a folder or a file that cannot be opened raises Error.
std::unique_ptr<InputSource> OpenInputFile(const std::string& path);

// Bytes held in memory, under a name for messages.
std::unique_ptr<InputSource> MemoryInput(std::string name, std::string bytes);

}  // namespace kinshade
