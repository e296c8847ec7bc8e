#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "job/Analysis.h"
#include "job/PruneJob.h"
#include "job/Settings.h"
#include "passes/Progress.h"
#include "passes/PruneOptions.h"
#include "platform/FileLock.h"
#include "platform/FileSystem.h"

namespace kinshade {

// What the window and its pages share: the page on show, the settings and the options they
// hold, the chosen file and, while it is reviewed, the job made of its analysis and the user's
// moves. The passes themselves work on the job and the analysis alone.
struct TWizardState {
    explicit TWizardState(FileSystem& files) : Files(files) {}

    int32_t PageIndex = 0;  // 0 the options page, 1 the review page
    TSettings Settings;
    TPruneOptions PruneOptions;
    std::string InputFileName;
    // The file under review; null before the first analysis and while one runs.
    std::unique_ptr<PruneJob> Job;
    // Keeps other runs off InputFileName from "&Next" to the end of its review.
    std::unique_ptr<FileLock> InputLock;
    FileSystem& Files;
    // Told how far each pass has got (and asked whether to cancel).
    ProgressObserver* Progress = nullptr;
    // Runs a pass that reads the file on a worker thread while the window shows its progress
    // (and "Cancel") once it takes longer than a moment; null: the pass runs where it is called.
    // step names the work.
    std::function<void(const char* step, const std::function<void()>& work)> RunPass;

    const Analysis& Analysed() const { return Job->Analysed(); }
};

}  // namespace kinshade
