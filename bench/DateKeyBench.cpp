#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchSupport.h"
#include "gedcom/DateSortKey.h"
#include "gedcom/ReadGed.h"

namespace kinshade::bench {
namespace {

// The DATE values of a generated file: the mix of forms the analysis meets.
const std::vector<std::string>& SampleDates() {
    static const std::vector<std::string> dates = [] {
        std::vector<std::string> result;
        TReadGed reader(GeneratedFile(20000));
        while (reader.NextLine()) {
            if (reader.Tag() == "DATE") {
                result.emplace_back(reader.Value());
            }
        }
        return result;
    }();
    return dates;
}

void BM_DateSortKeyMix(benchmark::State& state) {
    const std::vector<std::string>& dates = SampleDates();
    for (auto _ : state) {
        for (const std::string& date : dates) {
            benchmark::DoNotOptimize(DateSortKey(date));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * dates.size()));
}
BENCHMARK(BM_DateSortKeyMix)->Unit(benchmark::kMillisecond);

// One text at a time: the common forms and those that take the slow road.
void BM_DateSortKeyOne(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DateSortKey(text));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_DateSortKeyOne, full, "12 MAR 1901");
BENCHMARK_CAPTURE(BM_DateSortKeyOne, year, "1901");
BENCHMARK_CAPTURE(BM_DateSortKeyOne, about, "ABT 1901");
BENCHMARK_CAPTURE(BM_DateSortKeyOne, range, "BET 1900 AND 1910");
BENCHMARK_CAPTURE(BM_DateSortKeyOne, nomatch, "FROM 1900 TO 1910");

}  // namespace
}  // namespace kinshade::bench
