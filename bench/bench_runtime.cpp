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
