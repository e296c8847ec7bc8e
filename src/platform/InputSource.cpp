/*
 * Reads input forward from files, memory or parts of either, and hashes the bytes on the way in
 * blocks aligned to the whole input. Each Read takes bytes from the source's own ReadSome and
 * passes them to HashBlocks, which places them by the part's start plus the bytes read so far.
 * Parts share one PartedInput that is read by offset, so they keep separate positions. Blocks that
 * a part's ends cut are kept as raw bytes until JoinedBlockFingerprints puts them together.
 * Fingerprints are to be asked for after the reading has ended.
 */
#include "platform/InputSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include "platform/Error.h"

namespace kinshade {

namespace {

// Each time becomes one count of nanoseconds: 2 s and 5 ns give 2000000005. The seconds are
// widened to 64 bits before the multiplication, so it cannot overflow a narrower time type.
FileIdentity IdentityFrom(const struct stat& info) {
    return FileIdentity{
        static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
        static_cast<uint64_t>(info.st_size),
        static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
        static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

// Opens path for reading ("-": a copy of standard input) and reads its status into info. A
// folder, or a file that cannot be opened or read, raises Error.
int OpenForReading(const std::string& path, struct stat& info) {
    // Standard input is duplicated so that the caller can close the descriptor it gets like any
    // other and leave the process's own one open.
    const int fd = path == "-" ? ::dup(STDIN_FILENO) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw Error(path, "cannot open the file: " + SystemReason(errno));
    }
    if (::fstat(fd, &info) != 0) {
        // Saved first, since close may overwrite errno.
        const int err = errno;
        ::close(fd);
        throw Error(path, "cannot read the file: " + SystemReason(err));
    }
    // Opening a folder read-only succeeds, so only its status tells it from a file.
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw Error(path, "is a folder, not a GEDCOM file");
    }
    return fd;
}

// Reads size bytes from offset on, fewer only at the end of the file; -1 (errno set) when the
// reading fails.
ssize_t ReadFullyAt(int fd, uint64_t offset, char* data, size_t size) {
    // pread may return less than asked, so the loop goes on until the buffer is full or the file
    // ends. It leaves the descriptor's own position alone, which lets several parts use one
    // descriptor at once.
    size_t filled = 0;
    while (filled < size) {
        const ssize_t got =
            ::pread(fd, data + filled, size - filled, static_cast<off_t>(offset + filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(filled);
}

class FileInput : public InputSource {
public:
    // When the opening raises Error, the destructor does not run; OpenForReading has by then
    // closed whatever it opened. Standard input redirected from a regular file counts as regular
    // here and has a size and an identity.
    explicit FileInput(const std::string& path) : path_(path) {
        struct stat info {};
        fd_ = OpenForReading(path, info);
        regular_ = S_ISREG(info.st_mode);
        size_ = regular_ ? static_cast<uint64_t>(info.st_size) : 0;
        if (regular_) {
            identity_ = IdentityFrom(info);
        }
    }
    ~FileInput() override { ::close(fd_); }

    // To be called before the first Read. Blocks are still counted from 0, so after a skip they
    // start at the offset and match the file's own blocks only if the offset is a multiple of the
    // block size.
    void Skip(uint64_t offset) {
        if (!regular_ || ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0) {
            throw Error(path_, "cannot read the file: " +
                                   (regular_ ? SystemReason(errno) : std::string("not a file")));
        }
        // Limited to the size so that it cannot wrap: in a file of 100 bytes, an offset of 30
        // leaves 70 and one of 150 leaves 0.
        size_ -= std::min(offset, size_);
    }
    FileInput(const FileInput&) = delete;
    FileInput& operator=(const FileInput&) = delete;

    uint64_t Size() const override { return size_; }
    const std::string& Name() const override { return path_; }
    std::optional<FileIdentity> Identity() const override { return identity_; }
    bool IsRegularFile() const override { return regular_; }

protected:
    size_t ReadSome(char* data, size_t size) override {
        for (;;) {
            // A short read is passed on as it is, since only 0 means the end. A call interrupted
            // by a signal is made again.
            ssize_t got = ::read(fd_, data, size);
            if (got >= 0) {
                return static_cast<size_t>(got);
            }
            if (errno != EINTR) {
                throw Error(path_, "cannot read the file: " + SystemReason(errno));
            }
        }
    }

private:
    std::string path_;
    int fd_ = -1;
    bool regular_ = false;
    uint64_t size_ = 0;
    std::optional<FileIdentity> identity_;
};

class BufferInput : public InputSource {
public:
    BufferInput(std::string name, std::string bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}

    uint64_t Size() const override { return bytes_.size(); }
    const std::string& Name() const override { return name_; }

protected:
    size_t ReadSome(char* data, size_t size) override {
        // position_ never passes the end, so the subtraction cannot wrap, and at the end the count
        // is 0.
        size_t count = std::min(size, bytes_.size() - position_);
        std::memcpy(data, bytes_.data() + position_, count);
        position_ += count;
        return count;
    }

private:
    std::string name_;
    std::string bytes_;
    size_t position_ = 0;
};

}  // namespace

// Owns the xxHash state. It is defined here so that the header needs no xxHash include.
struct InputSource::Hasher {
    Hasher() : state(XXH3_createState()) {
        if (state == nullptr) {
            throw std::bad_alloc();
        }
        // A new state must be reset before the first update.
        XXH3_64bits_reset(state);
    }
    ~Hasher() { XXH3_freeState(state); }
    Hasher(const Hasher&) = delete;
    Hasher& operator=(const Hasher&) = delete;

    XXH3_state_t* state;
};

// Without a hasher, Read skips the hashing and Fingerprint gives 0.
InputSource::InputSource(bool fingerprinted)
    : hasher_(fingerprinted ? std::make_unique<Hasher>() : nullptr) {}

// Defined here because destroying hasher_ needs the complete Hasher type.
InputSource::~InputSource() = default;

// Must run before the first Read. With blocks of 65536, a part from 100000 to 200000 of a longer
// whole gets firstWhole_ 131072 and lastCut_ 196608: 31072 bytes go to head_, one block is hashed,
// and 3392 bytes go to tail_.
void InputSource::PlaceInWhole(uint64_t begin, uint64_t end, uint64_t wholeSize) {
    begin_ = begin;
    firstWhole_ = (begin + kFingerprintBlock - 1) / kFingerprintBlock * kFingerprintBlock;
    // The last block is whole where the whole ends; before that, a cut block is kept as bytes.
    lastCut_ = end == wholeSize ? UINT64_MAX : end / kFingerprintBlock * kFingerprintBlock;
}

size_t InputSource::Read(char* data, size_t size) {
    size_t got = ReadSome(data, size);
    if (hasher_) {
        // Hashed before bytesRead_ grows, because HashBlocks takes the position of these bytes
        // from it.
        HashBlocks(data, got);
    }
    bytesRead_ += got;
    return got;
}

const std::vector<uint64_t>& InputSource::BlockFingerprints() const {
    // A short last block counts too, once.
    if (hashing_ && !lastBlockTaken_) {
        // Taking the digest leaves the state as it was, so lastBlockTaken_ is what keeps a second
        // call from adding the same block again.
        blocks_.push_back(XXH3_64bits_digest(hasher_->state));
        lastBlockTaken_ = true;
    }
    return blocks_;
}

void InputSource::HashBlocks(const char* data, size_t size) {
    uint64_t position = begin_ + bytesRead_;
    while (size > 0) {
        // No slice crosses a block's end: 1000 bytes at position 65000 are taken as 536 and then
        // 464. As firstWhole_ is a multiple of the block size, and lastCut_ is one or the maximum,
        // a slice lies wholly on one side of each.
        const uint64_t room = kFingerprintBlock - position % kFingerprintBlock;
        const auto take = static_cast<size_t>(std::min<uint64_t>(room, size));
        // Tested before the tail, so a part lying inside one block goes to head_ as a whole.
        if (position < firstWhole_) {
            head_.append(data, take);
        } else if (position >= lastCut_) {
            tail_.append(data, take);
        } else {
            XXH3_64bits_update(hasher_->state, data, take);
            hashing_ = true;
            if ((position + take) % kFingerprintBlock == 0) {
                blocks_.push_back(XXH3_64bits_digest(hasher_->state));
                XXH3_64bits_reset(hasher_->state);
                hashing_ = false;
            }
        }
        data += take;
        size -= take;
        position += take;
    }
}

uint64_t InputSource::Fingerprint() const {
    return hasher_ ? FingerprintOf(BlockFingerprints()) : 0;
}

uint64_t InputSource::FingerprintOf(const std::vector<uint64_t>& blocks) {
    // Hashes the values as they lie in memory, so the result depends on their order and on the
    // machine's byte order.
    return XXH3_64bits(blocks.data(), blocks.size() * sizeof(uint64_t));
}

std::vector<uint64_t> InputSource::JoinedBlockFingerprints(
    const std::vector<const InputSource*>& parts) {
    std::vector<uint64_t> joined;
    std::string cut;  // the bytes of a block that parts share
    for (const InputSource* part : parts) {
        cut += part->head_;
        // The shared block is complete once a head reaches a block's end. Split at 100000, the
        // first part's tail of 34464 bytes and the next one's head of 31072 make one block of
        // 65536. A part that ends inside the block only adds to cut.
        if (!cut.empty() && (part->begin_ + part->head_.size()) % kFingerprintBlock == 0) {
            joined.push_back(XXH3_64bits(cut.data(), cut.size()));
            cut.clear();
        }
        const std::vector<uint64_t>& blocks = part->BlockFingerprints();
        joined.insert(joined.end(), blocks.begin(), blocks.end());
        cut += part->tail_;
    }
    // Bytes are left when the last part begins and ends inside the whole's short last block, as
    // from 70000 to 80000: they all went to head_ and reached no block's end.
    if (!cut.empty()) {
        joined.push_back(XXH3_64bits(cut.data(), cut.size()));
    }
    return joined;
}

bool SameBlocks(const std::string& path, uint64_t first, uint64_t last,
                const std::vector<uint64_t>& blocks) {
    const uint64_t firstBlock = first / InputSource::kFingerprintBlock;
    const uint64_t lastBlock = last / InputSource::kFingerprintBlock;
    // A reversed range, or one beyond the blocks kept, cannot be confirmed and counts as changed.
    if (first > last || lastBlock >= blocks.size()) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    std::vector<char> block(InputSource::kFingerprintBlock);
    bool same = true;
    for (uint64_t b = firstBlock; same && b <= lastBlock; ++b) {
        const ssize_t filled =
            ReadFullyAt(fd, b * InputSource::kFingerprintBlock, block.data(), block.size());
        // A count of 0 means the file now ends before this block, and -1 that the reading failed;
        // both count as a difference.
        same = filled > 0 && XXH3_64bits(block.data(), static_cast<size_t>(filled)) == blocks[b];
    }
    ::close(fd);
    return same;
}

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return IdentityFrom(info);
}

namespace {

// Takes over the open descriptor and closes it at the end. ReadAt changes no member, so parts can
// call it at the same time.
class PartedFile : public PartedInput {
public:
    PartedFile(const std::string& path, int fd, uint64_t size, FileIdentity identity)
        : path_(path), fd_(fd), size_(size), identity_(identity) {}
    ~PartedFile() override { ::close(fd_); }
    PartedFile(const PartedFile&) = delete;
    PartedFile& operator=(const PartedFile&) = delete;

    uint64_t Size() const override { return size_; }
    const std::string& Name() const override { return path_; }
    std::optional<FileIdentity> Identity() const override { return identity_; }
    bool IsRegularFile() const override { return true; }
    size_t ReadAt(uint64_t offset, char* data, size_t size) const override {
        const ssize_t got = ReadFullyAt(fd_, offset, data, size);
        if (got < 0) {
            throw Error(path_, "cannot read the file: " + SystemReason(errno));
        }
        return static_cast<size_t>(got);
    }

private:
    std::string path_;
    int fd_;
    uint64_t size_;
    FileIdentity identity_;
};

class PartedBytes : public PartedInput {
public:
    PartedBytes(std::string name, std::string bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}
    uint64_t Size() const override { return bytes_.size(); }
    const std::string& Name() const override { return name_; }
    size_t ReadAt(uint64_t offset, char* data, size_t size) const override {
        // Checked first, since the subtraction below would wrap for an offset past the end.
        if (offset >= bytes_.size()) {
            return 0;
        }
        size_t count = std::min<uint64_t>(size, bytes_.size() - offset);
        std::memcpy(data, bytes_.data() + offset, count);
        return count;
    }

private:
    std::string name_;
    std::string bytes_;
};

// Reads its range through the shared whole, which stays open as long as one of its parts lives.
// begin must not exceed end, or the unsigned sizes would wrap.
class PartInput : public InputSource {
public:
    PartInput(std::shared_ptr<const PartedInput> whole, uint64_t begin, uint64_t end)
        : whole_(std::move(whole)), start_(begin), position_(begin), end_(end) {
        PlaceInWhole(begin, end, whole_->Size());
    }
    uint64_t Size() const override { return end_ - start_; }
    const std::string& Name() const override { return whole_->Name(); }
    std::optional<FileIdentity> Identity() const override { return whole_->Identity(); }
    bool IsRegularFile() const override { return whole_->IsRegularFile(); }

protected:
    size_t ReadSome(char* data, size_t size) override {
        // Limited to the part's own end, so that bytes of the next part are not read and hashed
        // twice.
        const auto count = static_cast<size_t>(std::min<uint64_t>(size, end_ - position_));
        const size_t got = count == 0 ? 0 : whole_->ReadAt(position_, data, count);
        position_ += got;
        return got;
    }

private:
    std::shared_ptr<const PartedInput> whole_;
    uint64_t start_;
    uint64_t position_;
    uint64_t end_;
};

}  // namespace

std::shared_ptr<const PartedInput> OpenPartedFile(const std::string& path) {
    struct stat named {};
    // A name whose status cannot be read goes on to OpenForReading, which raises the Error with
    // the system's reason if the opening fails too.
    if (path == "-" || (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))) {
        // (Opened here, a pipe would lose its writer before the forward read opened it.)
        return nullptr;
    }
    struct stat info {};
    const int fd = OpenForReading(path, info);
    // Checked again on the open descriptor, since the name may have come to lead elsewhere after
    // the first look.
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::make_shared<PartedFile>(path, fd, static_cast<uint64_t>(info.st_size),
                                        IdentityFrom(info));
}

std::shared_ptr<const PartedInput> PartedMemory(std::string name, std::string bytes) {
    return std::make_shared<PartedBytes>(std::move(name), std::move(bytes));
}

std::unique_ptr<InputSource> PartOf(std::shared_ptr<const PartedInput> whole, uint64_t begin,
                                    uint64_t end) {
    return std::make_unique<PartInput>(std::move(whole), begin, end);
}

std::unique_ptr<InputSource> OpenInputFile(const std::string& path) {
    return std::make_unique<FileInput>(path);
}

std::unique_ptr<InputSource> OpenInputFileAt(const std::string& path, uint64_t offset) {
    auto input = std::make_unique<FileInput>(path);
    // Should Skip raise Error, input closes the file on the way out.
    input->Skip(offset);
    return input;
}

std::unique_ptr<InputSource> MemoryInput(std::string name, std::string bytes) {
    return std::make_unique<BufferInput>(std::move(name), std::move(bytes));
}

}  // namespace kinshade
