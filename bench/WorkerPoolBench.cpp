// What handing work to a worker thread costs: the round trip of work that does nothing, from the
// main thread to the pool and back to the main thread's event loop. The real time is what the
// awaiting code waits longer; the CPU time is the main thread's own share. A decode shorter than
// the round trip is better done where the answer arrived.

#include "BenchApplication.h"
#include "Platform/WorkerPool.h"
#include "TestSupport/RunTask.h"

#include <benchmark/benchmark.h>

namespace {

void workerRoundTrip(benchmark::State &state)
{
    Bench::ensureApplication();
    for (auto _ : state)
        benchmark::DoNotOptimize(TestSupport::runTask(Async::runOnWorker([] { return 0; })));
}

} // namespace

BENCHMARK(workerRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
