/*
 * Measures how fast TReadGed walks through a generated file of 20000 individuals, in bytes and
 * lines per second.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BenchSupport.h"
#include "gedcom/ReadGed.h"

namespace kinshade::bench {
namespace {

// Every line of a generated file, with all four fields touched.
void BM_ReadGed(benchmark::State& state) {
    // Fetched before the timed loop, so generating the file isn't measured.
    const std::string& path = GeneratedFile(static_cast<uint64_t>(state.range(0)));
    uint64_t lines = 0;
    for (auto _ : state) {
        TReadGed reader(path);
        size_t checksum = 0;
        while (reader.NextLine()) {
            // Summing the sizes uses every field, and DoNotOptimize below keeps the sum from being
            // removed.
            checksum += static_cast<size_t>(reader.Level()) + reader.XRef().size() +
                        reader.Tag().size() + reader.Value().size();
            // Counts across all iterations, as the rate counter divides by the total time.
            ++lines;
        }
        benchmark::DoNotOptimize(checksum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(lines), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReadGed)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kinshade::bench
