// Analytics: the user properties that the facade asks for before every event, in a main menu booted as a player's.
#include "MenuBoot.h"

#include "engine/script/Playthrough.h"
#include "meta/analytics/Analytics.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace game {

using namespace engine;

namespace {

constexpr Vector2Int WindowSize = {1080, 1920};

/// Opens the main menu and asks the boot's user-property provider once, so that what follows finds nothing changed.
/// Gives null, and skips the benchmark, when the boot installed no provider.
Ref<Analytics::IUserProperties> SettledProvider(Playthrough& play, benchmark::State& state) {
    OpenMainMenu(play);
    const Ref<Analytics::IUserProperties> provider = Analytics::UserProperties;
    if (!provider) {
        state.SkipWithError("the boot installed no user-property provider");
        return nullptr;
    }
    provider->GetProperties(false);
    return provider;
}

/// One ask with nothing changed since the last: the toll that every analytics event pays before it is sent.
void AskForUserProperties(benchmark::State& state) {
    Playthrough play(BenchLaunchSettings("bench-analytics-data"), WindowSize);
    const Ref<Analytics::IUserProperties> provider = SettledProvider(play, state);
    if (!provider) {
        return;
    }
    int changed = 0;
    const AllocationCounter allocations;
    for (auto _ : state) {
        const std::optional<Json> properties = provider->GetProperties(false);
        changed += properties.has_value() ? 1 : 0;
        benchmark::DoNotOptimize(properties);
    }
    const double asks = static_cast<double>(state.iterations());
    state.counters["allocations_per_ask"] = static_cast<double>(allocations.Count()) / asks;
    state.counters["changed"] = changed;
    play.CheckLog();
}

/// The first ask after a frame of the menu, timed alone: what a frame's first event pays.
void FirstAskOfAFrame(benchmark::State& state) {
    Playthrough play(BenchLaunchSettings("bench-analytics-data"), WindowSize);
    const Ref<Analytics::IUserProperties> provider = SettledProvider(play, state);
    if (!provider) {
        return;
    }
    std::int64_t askAllocations = 0;
    for (auto _ : state) {
        play.RunFrames();
        const AllocationCounter allocations;
        const auto started = std::chrono::steady_clock::now();
        const std::optional<Json> properties = provider->GetProperties(false);
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
        askAllocations += allocations.Count();
        benchmark::DoNotOptimize(properties);
        state.SetIterationTime(spent.count());
    }
    state.counters["allocations_per_ask"] =
        static_cast<double>(askAllocations) / static_cast<double>(state.iterations());
    play.CheckLog();
}

}

BENCHMARK(AskForUserProperties)->Name("AnalyticsUserPropertiesAsk")->Unit(benchmark::kNanosecond);
BENCHMARK(FirstAskOfAFrame)
    ->Name("AnalyticsUserPropertiesFirstAskOfAFrame")
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kNanosecond);

}
