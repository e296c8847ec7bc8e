#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "gedcom/ReadGed.h"
#include "gedcom/WriteGed.h"

namespace kinshade::bench {
namespace {

struct Line {
    int level;
    std::string xref, tag, value;
};

// The lines of a generated file, held in memory so that only the writer is measured.
const std::vector<Line>& SampleLines() {
    static const std::vector<Line> lines = [] {
        std::vector<Line> result;
        TReadGed reader(GeneratedFile(20000));
        while (reader.NextLine()) {
            result.push_back({reader.Level(), std::string(reader.XRef()), std::string(reader.Tag()),
                              std::string(reader.Value())});
        }
        return result;
    }();
    return lines;
}

// Writes every line to /dev/null through the writer's own buffering.
void BM_WriteGed(benchmark::State& state) {
    const std::vector<Line>& lines = SampleLines();
    uint64_t bytes = 0;
    for (auto _ : state) {
        TWriteGed writer("/dev/null", ContinuationMode::NextLevel);
        for (const Line& line : lines) {
            writer.WriteLine(line.level, line.tag, line.value, line.xref);
        }
        bytes += writer.BytesWritten();
        writer.Close();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(lines.size() * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteGed)->Unit(benchmark::kMillisecond);

// Reads a file and writes every line back, as a pass that copies records does.
void BM_ReadAndWrite(benchmark::State& state) {
    const std::string& path = GeneratedFile(20000);
    for (auto _ : state) {
        TReadGed reader(path);
        TWriteGed writer("/dev/null", ContinuationMode::NextLevel);
        while (reader.NextLine()) {
            writer.WriteLine(reader.Level(), reader.Tag(), reader.Value(), reader.XRef());
        }
        writer.Close();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ReadAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kinshade::bench
