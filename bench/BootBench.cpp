// Start-up: from the first frame of the loading scene to a main menu that takes taps, with a game server on this
// machine and with none. The first start of each makes the account and the profile; the clock runs on later ones.
#include "LocalBenchServer.h"
#include "MenuBoot.h"

#include "app/level_run/LevelRun.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/net/Http.h"
#include "engine/scene/Scenes.h"
#include "engine/script/Playthrough.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

namespace game {

using namespace engine;

namespace {

constexpr Vector2Int WindowSize = {1080, 1920};
/// Playing this level marks the first ones done, so that the game opens in the main menu from then on.
constexpr int FirstLevelPastTheStart = 3;

/// Runs frames until the condition holds. While requests are in flight a frame takes its 16.7 ms, as on a device,
/// so that the game's time-outs mean what they say against a real server.
void RunPacedUntil(Playthrough& play, const std::function<bool()>& condition) {
    constexpr auto FrameTime = std::chrono::microseconds(16667);
    constexpr auto Limit = std::chrono::seconds(30);
    const auto started = std::chrono::steady_clock::now();
    auto lastFrame = started;
    while (!condition()) {
        if (std::chrono::steady_clock::now() - started > Limit) {
            throw std::runtime_error("the game did not reach the main menu within 30 s");
        }
        if (Http::PendingCount() > 0) {
            std::this_thread::sleep_until(lastFrame + FrameTime);
        }
        lastFrame = std::chrono::steady_clock::now();
        play.RunFrames();
    }
}

bool InteractiveMainMenu() {
    return Game::Inited() && Scenes::CurrentName() == Game::MainMenuScene && !Game::Loading();
}

/// One start of the game, to the frame in which the main menu is the scene and answers.
double StartSeconds(Playthrough& play) {
    play.Stop();
    const auto started = std::chrono::steady_clock::now();
    play.Start(Game::LoadingScene);
    RunPacedUntil(play, InteractiveMainMenu);
    play.RunFrames();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
    return spent.count();
}

/// The first start is a fresh install, brought past the first levels so that later starts open the main menu.
void MeasureStarts(benchmark::State& state, const LaunchSettings& settings) {
    std::filesystem::remove_all(settings.DataFolder);
    UseBenchContent();
    Playthrough play(settings, WindowSize);
    play.Start(Game::LoadingScene);
    RunPacedUntil(play, [] { return Game::Inited(); });
    LevelRun::Install().Play(FirstLevelPastTheStart);
    RunPacedUntil(play, [] { return Scenes::CurrentName() == Game::BattleScene; });
    for (auto _ : state) {
        state.SetIterationTime(StartSeconds(play));
    }
    state.counters["logged_in"] = IGetCurrentPlayer::IsLocal() ? 0.0 : 1.0;
}

void BootWithoutServer(benchmark::State& state) {
    MeasureStarts(state, BenchLaunchSettings("bench-boot-offline"));
}

/// Starts against a server in this process.
void BootWithLocalServer(benchmark::State& state) {
    const LocalBenchServer server("bench-boot-server");
    MeasureStarts(state, BenchLaunchSettings("bench-boot-online"));
}

}

BENCHMARK(BootWithoutServer)->Name("Boot/NoServer")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BootWithLocalServer)->Name("Boot/LocalServer")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}
