#include "platform/Interrupts.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace kinshade {

namespace {

// The handler may only touch what is safe in a signal: a fixed buffer and a flag.
char pendingPath[PATH_MAX];
volatile sig_atomic_t armed = 0;

extern "C" void OnInterrupt(int signal) {
    if (armed != 0) {
        ::unlink(pendingPath);
    }
    ::_exit(128 + signal);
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

RemoveOnInterrupt::RemoveOnInterrupt(const std::string& path) {
    armed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (path.size() < sizeof pendingPath) {
        std::memcpy(pendingPath, path.c_str(), path.size() + 1);
        std::atomic_signal_fence(std::memory_order_seq_cst);
        armed = 1;
    }
}

RemoveOnInterrupt::~RemoveOnInterrupt() {
    armed = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

}  // namespace kinshade
