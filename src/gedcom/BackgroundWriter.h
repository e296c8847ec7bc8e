#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/FileSystem.h"

namespace kinshade {

// Writes full buffers to a file on a thread of its own while the caller fills the next one.
// One buffer is in flight at a time; a failed write is raised to the caller at its next Submit
// or Finish, and nothing more is written after it.
class BackgroundWriter {
public:
    // Starts the thread; raises std::system_error when none can be started.
    explicit BackgroundWriter(OutputFile& file);
    // Lets the buffer in flight be written, then ends the thread.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands data over to be written and gives back an empty buffer in its place.
    void Submit(std::string& data);
    // Waits until everything handed over is written; raises the error of a failed write.
    void Finish();

private:
    // Waits until no buffer is in flight; raises the error of a failed write.
    void WaitUntilIdle(std::unique_lock<std::mutex>& lock);
    void Run();

    OutputFile& file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string inFlight_;
    bool busy_ = false;
    bool stop_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace kinshade
