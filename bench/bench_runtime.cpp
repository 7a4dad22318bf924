#include <benchmark/benchmark.h>
#include "platform/runtime/RuntimeError.h"

// Cost of raising and catching a numbered run-time error.
static void BM_RaiseAndCatch(benchmark::State& state) {
    for (auto _ : state) {
        try {
            orv::RuntimeError::Raise(orv::err::Overflow);
        } catch (const orv::RuntimeError& e) {
            benchmark::DoNotOptimize(e.Number());
        }
    }
}
BENCHMARK(BM_RaiseAndCatch);

#include <string>
#include <vector>
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"

namespace {

// Index-like values as a table of the selection shows them.
std::vector<double> SampleValues() {
    std::vector<double> v;
    for (int i = 0; i < 1000; ++i) v.push_back(1.45 + i * 0.000437);
    return v;
}

}  // namespace

// Format with a fixed pattern, the cost of every table cell and panel caption.
static void BM_FormatFixed(benchmark::State& state) {
    const auto values = SampleValues();
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(orv::Format(v, "0.000000"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FormatFixed);

// Format with optional digits and a literal suffix.
static void BM_FormatOptionalDigits(benchmark::State& state) {
    const auto values = SampleValues();
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(orv::Format(v * 400.0, "#.0###nm"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FormatOptionalDigits);

// Scientific pattern of the export files.
static void BM_FormatScientific(benchmark::State& state) {
    const auto values = SampleValues();
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(orv::Format(v * 1e-3, "0.000000000E+000"));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_FormatScientific);

// General text of a single, as written into settings and SQL.
static void BM_StrSingle(benchmark::State& state) {
    const auto values = SampleValues();
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(orv::Str(static_cast<float>(v)));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(BM_StrSingle);

// Parsing typed numbers in a comma locale, and the leading-number reader.
static void BM_CSng(benchmark::State& state) {
    const orv::NumberLocale comma = orv::NumberLocale::Separator(",");
    std::vector<std::string> texts;
    for (double v : SampleValues()) texts.push_back(orv::CStr(v, comma));
    for (auto _ : state) {
        for (const auto& t : texts) benchmark::DoNotOptimize(orv::CSng(t, comma));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_CSng);

static void BM_Val(benchmark::State& state) {
    std::vector<std::string> texts;
    for (double v : SampleValues()) texts.push_back(orv::CStr(v) + "mm");
    for (auto _ : state) {
        for (const auto& t : texts) benchmark::DoNotOptimize(orv::Val(t));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_Val);
