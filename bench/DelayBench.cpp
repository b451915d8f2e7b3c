// What a Delay costs while it waits: the process's CPU time over the wall time of a 2-second
// Delay on the Qt pump, with a 20 ms timer ticking all along. A wait that blocks in the event
// loop stays far below 1 % of a core; a busy loop would be a whole core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "platform/EventPump.h"
#include "platform/Timer.h"
#include "platform/qt/QtPump.h"

namespace korvel {
namespace {

constexpr double delaySeconds = 2.0;
constexpr int tickMs = 20;
constexpr double allowedFraction = 0.01;

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void BM_DelayCpuFraction(benchmark::State& state) {
    QtPump pump;
    auto timer = pump.createTimer();
    long ticks = 0;
    timer->onTick([&] { ++ticks; });
    timer->setInterval(tickMs);
    timer->setEnabled(true);

    double fraction = 0;
    for (auto _ : state) {
        const double cpuStart = processCpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        Delay(pump, delaySeconds);
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        fraction = (processCpuSeconds() - cpuStart) / wall;
    }
    timer->setEnabled(false);

    state.counters["cpu_fraction"] = fraction;
    state.counters["ticks"] = static_cast<double>(ticks);
    std::printf("Delay(%.0f s) on the Qt pump with a %d ms timer: %.4f of one core (%ld ticks)\n",
                delaySeconds, tickMs, fraction, ticks);
    if (fraction >= allowedFraction) {
        state.SkipWithError("a Delay costs 1 % of a core or more: it no longer blocks in the loop");
    }
}
BENCHMARK(BM_DelayCpuFraction)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvel
