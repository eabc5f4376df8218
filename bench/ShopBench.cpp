// The main shop on the shop tab: building every block of its configuration, and the refresh that follows a purchase.
#include "MenuBoot.h"

#include "engine/script/Playthrough.h"
#include "meta/menu/UI.h"
#include "meta/shop/CategoryType.h"
#include "meta/shop/MainShopScreen.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace game {

using namespace engine;

namespace {

constexpr Vector2Int WindowSize = {1080, 1920};

/// The main menu with its shop tab open and laid out.
Handle<MainShopScreen> OpenShop(Playthrough& play) {
    // The shop is opened from the main menu, and the second of play that follows gives the tab
    // time to appear before its screen is asked for.
    OpenMainMenu(play);
    UI::OpenMainShop(CategoryType::None);
    play.RunSeconds(1.0f);
    const Handle<MainShopScreen> screen = MainShopScreen::Shown();
    if (!screen) {
        throw std::runtime_error("The shop tab did not open");
    }
    return screen;
}

// Times Init on a screen that is already open, so each iteration builds over the blocks that the
// opening or the previous iteration left.
void BuildOfMainShop(benchmark::State& state) {
    Playthrough play(BenchLaunchSettings("bench-shop-data"), WindowSize);
    const Handle<MainShopScreen> screen = OpenShop(play);
    for (auto _ : state) {
        screen->Init();
        // The frame after each build runs off the clock, so the figure covers Init alone.
        state.PauseTiming();
        play.RunFrames();
        state.ResumeTiming();
    }
    state.counters["blocks"] = static_cast<double>(screen->Categories.size());
    state.counters["cards"] = static_cast<double>(screen->ShopItems.size());
    play.CheckLog();
}

// Refresh is called back to back with no frame between, so the figure holds only what it does
// within the call itself.
void RefreshOfMainShop(benchmark::State& state) {
    Playthrough play(BenchLaunchSettings("bench-shop-data"), WindowSize);
    const Handle<MainShopScreen> screen = OpenShop(play);
    for (auto _ : state) {
        screen->Refresh();
    }
    state.counters["cards"] = static_cast<double>(screen->ShopItems.size());
    play.CheckLog();
}

}

// The count is fixed because the library otherwise picks it from the measured time, which leaves
// out the paused frames.
BENCHMARK(BuildOfMainShop)->Name("MainShopBuild")->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshOfMainShop)->Name("MainShopRefresh")->Unit(benchmark::kMicrosecond);

}
