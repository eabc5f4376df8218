// The main menu: a frame of its screen over the background battle, and a refresh of many views at once.
#include "MenuBoot.h"

#include "battle/runtime/core/Battle.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Loop.h"
#include "engine/script/Playthrough.h"
#include "engine/ui/Label.h"
#include "meta/menu/RefreshableUI.h"
#include "meta/menu/UI.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace game {

using namespace engine;

namespace {

constexpr Vector2Int WindowSize = {1080, 1920};
constexpr int RefreshedViews = 50;
constexpr float IdleAfterSeconds = 10.0f;

/// A view as cheap as a counter: one number written into one label.
class CounterView final : public RefreshableUI {
public:
    int Value = 0;

    void Refresh() override { GetComponent<Label>()->SetText(std::to_string(++Value)); }
};

/// A whole frame of the menu: its background battle's step, the screen, and the draw list that a driver would get.
void FrameOfMainMenu(benchmark::State& state) {
    Playthrough play(BenchLaunchSettings("bench-menu-data"), WindowSize);
    OpenMainMenu(play);
    // The popups that the menu queues on entry load their templates in the first seconds; the idle frame comes after.
    play.RunSeconds(IdleAfterSeconds);
    int mostDrawCalls = 0;
    const Callback draw = [&] { mostDrawCalls = std::max(mostDrawCalls, Graphics::BuildFrame().DrawCalls()); };
    // The first frame drawn lays out the screen's texts and rasterises their glyphs; the idle frame is the next one.
    Loop::Frame(Playthrough::FrameSeconds, draw);
    const AllocationCounter allocations;
    for (auto _ : state) {
        Loop::Frame(Playthrough::FrameSeconds, draw);
    }
    play.CheckLog();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations_per_frame"] = static_cast<double>(allocations.Count()) / frames;
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["enemies"] = Battle::Active ? static_cast<double>(Battle::Active->Enemies.size()) : -1.0;
}

void RefreshOfViews(benchmark::State& state) {
    Playthrough play(BenchLaunchSettings("bench-menu-data"), WindowSize);
    OpenMainMenu(play);
    for (int index = 0; index < RefreshedViews; ++index) {
        const Handle<SceneObject> view = SceneObject::Create("View", UI::Transform);
        view->AddComponent<Label>();
        view->AddComponent<CounterView>();
    }
    play.RunFrames();
    for (auto _ : state) {
        UI::RefreshUI();
    }
}

}

// A fixed minute of the menu, so that the allocations of its battle, which come in waves, compare between runs.
BENCHMARK(FrameOfMainMenu)->Name("MainMenuFrame")->Iterations(3600)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshOfViews)->Name("RefreshFiftyViews")->Unit(benchmark::kMicrosecond);

}
