// Hands per second of the headless simulator on one core: whole hands with deal, turns, wins,
// settlement and round ends, the computer playing for every seat.
#include <benchmark/benchmark.h>

#include "tools/sim/Simulator.h"

namespace {

void simulate(benchmark::State& state, korvel::sim::ScriptedHuman::Mode human) {
    korvel::sim::SimOptions options;
    options.hands = state.range(0);
    options.human = human;
    long hands = 0;
    unsigned seed = 1;
    for (auto _ : state) {
        options.seed = seed++;
        const auto result = korvel::sim::RunSimulation(options, nullptr);
        hands += result.hands;
        benchmark::DoNotOptimize(result.wins);
    }
    state.SetItemsProcessed(hands);
    state.counters["hands_per_sec"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

void BM_SimAutoHands(benchmark::State& state) {
    simulate(state, korvel::sim::ScriptedHuman::Mode::Auto);
}
void BM_SimScriptedHands(benchmark::State& state) {
    simulate(state, korvel::sim::ScriptedHuman::Mode::Scripted);
}

}  // namespace

BENCHMARK(BM_SimAutoHands)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SimScriptedHands)->Arg(200)->Unit(benchmark::kMillisecond);
