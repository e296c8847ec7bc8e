#include "platform/Interrupts.h"

#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace kinshade {

namespace {

// The handler may only touch what is safe in a signal: fixed buffers and flags.
char pendingPath[PATH_MAX];
dev_t pendingDevice = 0;
ino_t pendingInode = 0;
volatile sig_atomic_t armed = 0;
volatile sig_atomic_t holding = 0;
volatile sig_atomic_t heldSignal = 0;

void Fence() {
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

// Safe in a signal handler: stat, unlink and _exit are async-signal-safe.
[[noreturn]] void CleanUpAndExit(int signal) {
    if (armed != 0) {
        struct stat info {};
        if (::stat(pendingPath, &info) == 0 && info.st_dev == pendingDevice &&
            info.st_ino == pendingInode) {
            ::unlink(pendingPath);
        }
    }
    ::_exit(128 + signal);
}

extern "C" void OnInterrupt(int signal) {
    if (holding != 0) {
        // Any thread may take the signal: the flag, not the thread's mask, makes it wait.
        heldSignal = signal;
        return;
    }
    CleanUpAndExit(signal);
}

}  // namespace

void InstallInterruptCleanup() {
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&action.sa_mask, signal);
    }
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
    ::signal(SIGXFSZ, SIG_IGN);
}

RemoveOnInterrupt::RemoveOnInterrupt(const std::string& path, uint64_t device, uint64_t inode) {
    armed = 0;
    Fence();
    if (path.size() < sizeof pendingPath) {
        std::memcpy(pendingPath, path.c_str(), path.size() + 1);
        pendingDevice = static_cast<dev_t>(device);
        pendingInode = static_cast<ino_t>(inode);
        Fence();
        armed = 1;
    }
}

RemoveOnInterrupt::~RemoveOnInterrupt() {
    armed = 0;
    Fence();
}

HoldInterrupts::HoldInterrupts() {
    heldSignal = 0;
    Fence();
    holding = 1;
    Fence();
}

void HoldInterrupts::EndIfInterrupted() {
    Fence();
    if (heldSignal != 0) {
        CleanUpAndExit(heldSignal);
    }
}

HoldInterrupts::~HoldInterrupts() {
    holding = 0;
    EndIfInterrupted();
}

}  // namespace kinshade
