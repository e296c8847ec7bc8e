#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/FileLock.h"

namespace kinshade {

// A file open for writing. Every failure raises Error with the file name and the system's reason.
class OutputFile {
public:
    virtual ~OutputFile() = default;
    virtual void Write(const char* data, size_t size) = 0;
    // Flushes the file's contents to the disk.
    virtual void Sync() = 0;
    // Closes the file; a failure to close is reported like a failed write.
    virtual void Close() = 0;
    virtual const std::string& Path() const = 0;
};

// A temporary file of this run's own. It is locked from before any name leads to it until it goes,
// so that a second run that would write the same names sees them taken; and nothing is written,
// renamed or removed through it unless its name still leads to the very file this run created.
class TemporaryFile {
public:
    virtual ~TemporaryFile() = default;
    virtual const std::string& Path() const = 0;
    // An output writing into the file. Closing it leaves the file locked and this run's own.
    virtual std::unique_ptr<OutputFile> Output() = 0;
    // Whether the name still leads to the file this run created.
    virtual bool StillOwn() const = 0;
    // Leaves the file in place when this object goes (it holds the text the user is told of);
    // otherwise it is removed then, if its name still leads to it.
    virtual void Keep() = 0;
};

// What a name stands for, without following a symbolic link.
enum class FileKind { Missing, Regular, SymbolicLink, Other };

// What a name leads to (following links), as a question to the user or a check needs it.
struct FileStatus {
    bool regular = false;
    bool folder = false;
    uint64_t size = 0;
    int64_t modifiedSeconds = 0;  // since the epoch
};

// The file operations of the passes, as a seam: tests put in a file system that fails on demand.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates the file, or empties it when it exists.
    virtual std::unique_ptr<OutputFile> Create(const std::string& path) = 0;
    // Removes whatever has the name (a link itself, never its target), then creates the file
    // exclusively without following a link. When permissionsOf names a file, the new file takes
    // its permission bits (and its group, where the system allows) before anything is written.
    virtual std::unique_ptr<OutputFile> CreateFresh(const std::string& path,
                                                    const std::string& permissionsOf) = 0;
    std::unique_ptr<OutputFile> CreateFresh(const std::string& path) {
        return CreateFresh(path, {});
    }
    // Creates a temporary file under the first of names that no file has, never touching a file
    // that has one: the file appears under its name already locked, with the permission bits,
    // owner and group of permissionsOf (as far as the system allows) when that names a file.
    // Raises Error when a name before the first free one is held by another run ("NAME is being
    // written by another run") or when the file cannot be created.
    virtual std::unique_ptr<TemporaryFile> CreateTemporary(const std::vector<std::string>& names,
                                                           const std::string& permissionsOf) = 0;
    virtual FileKind KindOf(const std::string& path) = 0;
    // What the name leads to, following links; nothing when it leads nowhere.
    virtual std::optional<FileStatus> StatusOf(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // True when both names lead to the same existing file (device and inode).
    virtual bool SameFile(const std::string& a, const std::string& b) = 0;
    // Removes a file; false when that failed (a missing file counts as a failure).
    virtual bool Remove(const std::string& path) = 0;
    // Renames without ever replacing an existing file; false when that failed.
    virtual bool RenameNoReplace(const std::string& from, const std::string& to) = 0;
    // Renames from over to in one step, replacing to.
    virtual bool RenameReplace(const std::string& from, const std::string& to) = 0;
    // Flushes the entries (names created, renamed or removed) of the folder that holds path to the
    // disk. The folder is the one the system sees, whatever the name's other separators. False when
    // that failed: the names are in place but may not survive a power cut.
    virtual bool SyncFolderOf(const std::string& path) = 0;
    // The lock that keeps other runs off the file, or nullptr when another process holds it.
    virtual std::unique_ptr<FileLock> TryLock(const std::string& path) {
        return FileLock::TryLock(path);
    }
};

// The real, POSIX file system.
FileSystem& RealFileSystem();

// The process's standard output as an output file (flushing it to a disk is not asked of it).
std::unique_ptr<OutputFile> StandardOutput();

// An output file that appends what is written to sink (a preview, a test).
std::unique_ptr<OutputFile> MemoryOutput(std::string& sink);

}  // namespace kinshade
