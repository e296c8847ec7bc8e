#include "gedcom/BackgroundWriter.h"

namespace kinshade {

BackgroundWriter::BackgroundWriter(OutputFile& file) : file_(file) {
    thread_ = std::thread([this] { Run(); });
}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void BackgroundWriter::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return !busy_; });
    if (error_) {
        std::rethrow_exception(error_);
    }
}

void BackgroundWriter::Submit(std::string& data) {
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
    inFlight_.swap(data);
    data.clear();
    busy_ = true;
    lock.unlock();
    changed_.notify_all();
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || stop_; });
        if (busy_) {
            lock.unlock();
            std::exception_ptr error;
            try {
                file_.Write(inFlight_.data(), inFlight_.size());
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            if (error && !error_) {
                error_ = error;
            }
            busy_ = false;
            changed_.notify_all();
            continue;
        }
        return;  // stopped with nothing in flight
    }
}

}  // namespace kinshade
