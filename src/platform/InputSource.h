#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kinshade {

// Which file a name led to, and in what state: equal identities mean the same file, unchanged as
// far as the system tells (same device, inode, size, and modification and change time to the
// nanosecond). The change time is the one no program can set back: an edit of the same size whose
// modification time was put back still shows in it.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t modifiedNs = 0;
    int64_t changedNs = 0;

    bool operator==(const FileIdentity&) const = default;
    // The same file with the same contents as far as size and modification time tell; the change
    // time may differ (a rename changes it).
    bool SameContentsAs(const FileIdentity& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedNs == other.modifiedNs;
    }
};

// The identity of what a name leads to now (following links); nothing when it cannot be read.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Bytes read forward, once: a file on the disk, standard input or a buffer in memory. The reader
// takes its input through this seam, so tests and fuzz targets need no temporary files. Every
// byte read goes into a fingerprint, so that a later pass can tell whether it read the same bytes.
// The fingerprint is made of the fingerprints of the input's blocks (kFingerprintBlock bytes, the
// last may be shorter), so that a part of the file read again can be checked on its own, and so
// that parts of one file read at the same time give the fingerprint of the whole.
class InputSource {
public:
    // A source that only passes on another's bytes leaves the fingerprint to that one.
    explicit InputSource(bool fingerprinted = true);
    virtual ~InputSource();
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;

    // Reads up to size bytes into data; 0 at the end. Raises Error (with the name) on failure.
    size_t Read(char* data, size_t size);
    // A fast hash (XXH3, 64 bits) of every byte read so far (of the file's own bytes): the hash of
    // BlockFingerprints().
    virtual uint64_t Fingerprint() const;
    uint64_t BytesRead() const { return bytesRead_; }

    // The size of the blocks that BlockFingerprints covers.
    static constexpr uint64_t kFingerprintBlock = uint64_t{1} << 16;
    // The blocks' fingerprints, in file order, the last one of what was read so far; asked once
    // the reading has ended.
    virtual const std::vector<uint64_t>& BlockFingerprints() const;
    // The source whose bytes are fingerprinted: this one, or the one it passes on the bytes of.
    virtual const InputSource& Origin() const { return *this; }
    // The fingerprint of a whole input from its blocks' fingerprints.
    static uint64_t FingerprintOf(const std::vector<uint64_t>& blocks);
    // The blocks' fingerprints of a whole input read in parts (sources made by PartOf, in order,
    // each read to its end).
    static std::vector<uint64_t> JoinedBlockFingerprints(
        const std::vector<const InputSource*>& parts);

    // The size in bytes when it is known beforehand (a regular file, a buffer), else 0.
    virtual uint64_t Size() const = 0;
    // The name that messages give for the input: the file's path.
    virtual const std::string& Name() const = 0;
    // The identity of the file as it was opened; nothing for input that is no file on the disk.
    virtual std::optional<FileIdentity> Identity() const { return std::nullopt; }
    // Whether the input is a regular file (which can be read again).
    virtual bool IsRegularFile() const { return false; }

protected:
    virtual size_t ReadSome(char* data, size_t size) = 0;
    // For a source of one part of a longer input: where its bytes lie in the whole, whose size is
    // wholeSize. The blocks cut by its ends are kept as bytes, for the whole's fingerprint.
    void PlaceInWhole(uint64_t begin, uint64_t end, uint64_t wholeSize);

private:
    struct Hasher;
    void HashBlocks(const char* data, size_t size);

    std::unique_ptr<Hasher> hasher_;  // of the block being read
    bool hashing_ = false;            // the hasher holds bytes of a block not yet complete
    mutable std::vector<uint64_t> blocks_;
    mutable bool lastBlockTaken_ = false;
    uint64_t bytesRead_ = 0;
    // A part: where it begins, where its first whole block begins and its last cut one.
    uint64_t begin_ = 0;
    uint64_t firstWhole_ = 0;
    uint64_t lastCut_ = UINT64_MAX;
    std::string head_;  // the part's bytes before its first whole block
    std::string tail_;  // its bytes after its last whole block, when the whole goes on
};

// An input whose parts can be read at the same time, each by a source of its own: a regular file
// or bytes in memory.
class PartedInput {
public:
    virtual ~PartedInput() = default;
    virtual uint64_t Size() const = 0;
    virtual const std::string& Name() const = 0;
    virtual std::optional<FileIdentity> Identity() const { return std::nullopt; }
    virtual bool IsRegularFile() const { return false; }
    // Reads up to size bytes from offset on; fewer only at the end. Raises Error on failure.
    virtual size_t ReadAt(uint64_t offset, char* data, size_t size) const = 0;
};

// Opens a regular file for reading in parts; nothing for standard input ("-") or anything else
// that can only be read forward. A folder or a file that cannot be opened raises Error.
std::shared_ptr<const PartedInput> OpenPartedFile(const std::string& path);
// Bytes held in memory, under a name for messages, to be read in parts.
std::shared_ptr<const PartedInput> PartedMemory(std::string name, std::string bytes);
// A source of the bytes of whole from begin to end (its fingerprint pieces kept for joining).
std::unique_ptr<InputSource> PartOf(std::shared_ptr<const PartedInput> whole, uint64_t begin,
                                    uint64_t end);

// Whether the blocks of the regular file at path that hold the bytes from first to last (both
// included) have the fingerprints that an earlier read kept of them (see
// InputSource::BlockFingerprints). False too when the file cannot be read.
bool SameBlocks(const std::string& path, uint64_t first, uint64_t last,
                const std::vector<uint64_t>& blocks);

// Opens a file for reading; "-" is standard input. A folder or a file that cannot be opened
// raises Error.
std::unique_ptr<InputSource> OpenInputFile(const std::string& path);

// Opens a regular file for reading from offset on (for reading one record again where an earlier
// read found it). Its size is what lies after offset; its identity is the file's.
std::unique_ptr<InputSource> OpenInputFileAt(const std::string& path, uint64_t offset);

// Bytes held in memory, under a name for messages.
std::unique_ptr<InputSource> MemoryInput(std::string name, std::string bytes);

}  // namespace kinshade
