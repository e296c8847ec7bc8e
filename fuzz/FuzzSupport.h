#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// The entry point every target defines, as libFuzzer calls it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace kinshade::fuzz {

// A private folder below the system's temporary folder for one process, removed at exit; targets
// write their input there because the passes read files.
const std::filesystem::path& ScratchFolder();

// Writes bytes to a file in the scratch folder (created or emptied) and returns its path.
std::string WriteScratchFile(std::string_view name, std::string_view bytes);

std::string ReadWholeFile(const std::string& path);

// Ends the process with a message: a finding for the fuzzer and a failure for the replay.
[[noreturn]] void Fail(const std::string& what);

}  // namespace kinshade::fuzz

#define FUZZ_CHECK(condition, what)                                             \
    do {                                                                        \
        if (!(condition)) {                                                     \
            kinshade::fuzz::Fail(std::string(#condition " failed: ") + (what)); \
        }                                                                       \
    } while (0)
