/*
 * Runs the engine one frame at a time. Frame advances the clock, then takes posted work, fixed
 * steps, frame logic, layout, drawing and clean-up in a set order. Systems register through
 * AddSystem into one sorted list, and RunSystems picks out those of the current phase. Posted work
 * and the quit and pause flags are shared state that other code sets between or during frames.
 */
#include "engine/scene/Loop.h"

#include "engine/format/DateTime.h"
#include "engine/format/Locale.h"
#include "engine/math/Random.h"
#include "engine/object/Log.h"
#include "engine/scene/Clock.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>
#include <tuple>

namespace engine::Loop {
namespace {

struct System {
    Phase When;
    int Order;
    std::string_view Name;
    void (*Run)();

    // Name breaks ties, so the running order does not hang on which source file registered its
    // systems first.
    auto Rank() const { return std::tie(When, Order, Name); }
};

// A local static is built on first use, so FRAME_SYSTEM may register from static initialisers of
// other files, which run in no fixed order.
std::vector<System>& Systems() {
    static std::vector<System> systems;
    return systems;
}

std::vector<Callback> posted;
bool quitRequested = false;
bool appPaused = false;

// The math and format modules lie below the registry, so their statics are reset from here.
ON_RESET {
    posted.clear();
    quitRequested = false;
    Random::SeedRun();
    DateTime::SetClock({});
    Locale::SetDevice({});
}

void RunSystems(Phase phase) {
    for (const System& system : Systems()) {
        if (system.When == phase) {
            Guard(system.Run);
        }
    }
}

void RunPosted() {
    // The list is emptied before the loop, so work that posts more work adds to a fresh list,
    // which runs in the next frame.
    for (const Callback& work : std::exchange(posted, {})) {
        Guard(work);
    }
}

void RunFixedSteps() {
    Lifecycle::RunStarts();
    while (Clock::Main.BeginStep()) {
        // Repeated in each step, so that components made during one step can start before the
        // next.
        Lifecycle::RunStarts();
        Lifecycle::RunFixedStep();
        RunSystems(Phase::FixedStep);
        RoutineScheduler::Resume(RoutineScheduler::Pass::FixedStep);
    }
}

void RunFrameLogic() {
    Lifecycle::RunStarts();
    Lifecycle::RunFrame();
    DelayedCalls::Run();
    RoutineScheduler::Resume(RoutineScheduler::Pass::Frame);
    Lifecycle::RunStarts();
    RunSystems(Phase::Animation);
    Lifecycle::RunLateFrame();
    Lifecycle::RunStarts();
    Lifecycle::DestroyDue();
}

void EndFrame() {
    Lifecycle::RunEndOfFrame();
    RoutineScheduler::Resume(RoutineScheduler::Pass::EndOfFrame);
    RunSystems(Phase::EndFrame);
    Lifecycle::DestroyDue();
    // Comes last, because Lifecycle holds plain pointers during its calls.
    Object::FreeUnowned();
}

}

void Frame(double realSeconds, const Callback& draw) {
    Clock::Main.BeginFrame(realSeconds);
    RunPosted();
    RunSystems(Phase::BeginFrame);
    RunFixedSteps();
    RunFrameLogic();
    RunSystems(Phase::Layout);
    if (draw) {
        Guard(draw);
    }
    EndFrame();
}

void Post(Callback work) {
    posted.push_back(std::move(work));
}

void SetAppPaused(bool paused) {
    appPaused = paused;
    Lifecycle::TellAppPaused(paused);
}

bool IsAppPaused() {
    return appPaused;
}

void RequestQuit() {
    quitRequested = true;
}

bool IsQuitRequested() {
    return quitRequested;
}

void Quit() {
    Lifecycle::TellAppQuits();
    Restart();
}

void Restart() {
    Lifecycle::DestroyEverything();
    // Objects go first, while the statics are still intact; memory that the reset lets go of is
    // freed after it.
    Statics::ResetAll();
    Object::FreeUnowned();
}

bool AddSystem(Phase phase, int order, const char* name, void (*run)()) {
    Systems().push_back({phase, order, name, run});
    std::ranges::sort(Systems(), {}, &System::Rank);
    return true;
}

}
