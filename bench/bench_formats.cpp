/*
 * Times two string formatting calls, one mixing an int, a grouped number and a fixed-decimal float
 * and one with a bare float, and a JSON round trip of 100 small records. Results go to
 * DoNotOptimize so the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/formats/JsonRecord.h"
#include "engine/formats/StringFormat.h"

namespace {

struct BenchItem {
    std::string id;
    int level = 0;
    float power = 0;
    std::vector<int> slots;
    GF_JSON_FIELDS(id, level, power, slots)
};

void BM_StringFormatMixed(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::StringFormat("Lv.{0} {1:N0} gold ({2:0.00}%)", ++i, 1234567, 12.5f));
    }
}
BENCHMARK(BM_StringFormatMixed);

void BM_StringFormatDefaultFloat(benchmark::State& state) {
    float v = 0.1f;
    for (auto _ : state) {
        // The step comes before the call, so the first value formatted is about 0.35, and the
        // digits to print vary from call to call.
        v += 0.25f;
        benchmark::DoNotOptimize(engine::StringFormat("{0}", v));
    }
}
BENCHMARK(BM_StringFormatDefaultFloat);

void BM_JsonRecordRoundTrip(benchmark::State& state) {
    std::vector<BenchItem> items(100);
    // The braces fill the fields in declaration order: item 3 becomes id "item3", level 3, power
    // 1.5, slots 1, 2, 3.
    for (int i = 0; i < 100; ++i) items[static_cast<std::size_t>(i)] = {"item" + std::to_string(i), i, i * 0.5f, {1, 2, 3}};
    for (auto _ : state) {
        const std::string text = engine::JsonWrite(engine::ToJson(items));
        // A new, empty vector each pass, so its allocations are part of the measured time.
        std::vector<BenchItem> back;
        engine::FromJson(*engine::JsonParse(text), back);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_JsonRecordRoundTrip);

}  // namespace
