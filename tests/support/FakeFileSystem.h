#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/FileSystem.h"

namespace kinshade::test {

// The real file system with faults on demand, recording the operations the passes make:
// "create NAME", "rename FROM TO", "sync", "close" (bare file names).
class FakeFileSystem : public FileSystem {
public:
    bool readOnly = false;          // creating a file fails as in a folder without write access
    int failRenameNumber = 0;       // the n-th no-replace rename fails (1-based; 0: none)
    long failWriteAfterBytes = -1;  // a write beyond this many bytes fails (-1: none)
    bool failFolderSync = false;    // flushing a folder's entries fails
    std::function<void()> onSync;   // called as a file is flushed to the disk
    std::vector<std::string> calls;

    using FileSystem::CreateFresh;
    std::unique_ptr<OutputFile> Create(const std::string& path) override;
    std::unique_ptr<OutputFile> CreateFresh(const std::string& path,
                                            const std::string& permissionsOf) override;
    std::unique_ptr<TemporaryFile> CreateTemporary(const std::vector<std::string>& names,
                                                   const std::string& permissionsOf) override;
    FileKind KindOf(const std::string& path) override { return real_.KindOf(path); }
    std::optional<FileStatus> StatusOf(const std::string& path) override {
        return real_.StatusOf(path);
    }
    bool Exists(const std::string& path) override { return real_.Exists(path); }
    bool SameFile(const std::string& a, const std::string& b) override {
        return real_.SameFile(a, b);
    }
    bool Remove(const std::string& path) override { return real_.Remove(path); }
    bool RenameNoReplace(const std::string& from, const std::string& to) override;
    bool RenameReplace(const std::string& from, const std::string& to) override {
        return real_.RenameReplace(from, to);
    }
    bool SyncFolderOf(const std::string& path) override {
        return !failFolderSync && real_.SyncFolderOf(path);
    }

private:
    class File;
    class Temporary;
    std::unique_ptr<OutputFile> Wrap(std::unique_ptr<OutputFile> file);

    FileSystem& real_ = RealFileSystem();
    int renames_ = 0;
};

}  // namespace kinshade::test
