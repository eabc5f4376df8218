// A boss chest of twenty rewards collected in the main menu and tapped through with its views: the chest's screen or
// the rewards popup, the icons that fly to their counters, and the counters that count up. Records the longest frame.
#include "BossChest.h"
#include "MenuBoot.h"

#include "app/drive/NodeQuery.h"
#include "app/drive/ScreenPlace.h"
#include "app/drive/Screenshots.h"
#include "engine/assets/Assets.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/input/InputFeed.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Loop.h"
#include "engine/script/Playthrough.h"
#include "engine/script/Script.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace game {

using namespace engine;

namespace {

constexpr Vector2Int WindowSize = {1080, 1920};
constexpr float IdleAfterSeconds = 10.0f;
/// A player looks at each view for a second before tapping on.
constexpr int FramesBetweenTaps = 60;
constexpr int MostFramesOpen = 60 * 60;
/// The icons' flight and the counters' count after the last view closed.
constexpr int FramesAfterClosing = 3 * 60;

Ref<IReward> MakeBossChest() {
    Ref<RewardChestConfig> config = Assets::Parse<RewardChestConfig>(BossChest);
    config->SetAssetPath("Rewards/BossChest");
    return New<ChestReward>(config, 1);
}

/// Times one frame of the game, drawn as the driver would get it, and gives its wall time in milliseconds.
double TimedFrame(const std::function<void()>& beforeFrame) {
    const auto start = std::chrono::steady_clock::now();
    if (beforeFrame) {
        beforeFrame();
    }
    Loop::Frame(Playthrough::FrameSeconds, [] { Graphics::BuildFrame(); });
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    return spent.count();
}

/// What a player taps to go through the chest's views, in the order of preference.
const std::vector<std::string> TappedPlaces = {"\"Tap to continue\"", "\"Continue\"", "\"Great\"", "OpenChest"};

/// The first of the places that shows, as the scripts find it; none when nothing does.
std::optional<Vector2> PlaceToTap() {
    for (const std::string& place : TappedPlaces) {
        ScriptArguments arguments(SplitScriptLine(place));
        NodeQuery query(arguments);
        if (!query.FindVisible().empty()) {
            ScriptArguments again(SplitScriptLine(place));
            return ScreenPlace(again).Position();
        }
    }
    return std::nullopt;
}

/// A player's tap, pressed in one frame and released in the next, once every few frames.
void TapThrough(int frame) {
    static Vector2 pressed;
    if (frame % FramesBetweenTaps == FramesBetweenTaps - 2) {
        const std::optional<Vector2> place = PlaceToTap();
        if (place) {
            pressed = *place;
            InputFeed::MouseDown(pressed);
        }
    } else if (frame % FramesBetweenTaps == FramesBetweenTaps - 1) {
        InputFeed::MouseUp(pressed);
    }
}

void OpenBossChestInMainMenu(benchmark::State& state) {
    Playthrough play(BenchLaunchSettings("bench-chest-data"), WindowSize);
    OpenMainMenu(play);
    play.RunSeconds(IdleAfterSeconds);
    const Ref<IReward> chest = MakeBossChest();
    double longest = 0.0;
    double collecting = 0.0;
    int framesOpen = 0;
    size_t shown = 0;
    for (auto _ : state) {
        bool isClosed = false;
        collecting = TimedFrame([&] {
            const Ref<ReceivedRewards> received =
                IGetCurrentPlayer::Profile()->Resources().CollectRewards(chest, "BossChest");
            shown = received->GetList().size();
            UI::ShowRewards(received.Get(), {}, [&isClosed] { isClosed = true; });
        });
        longest = collecting;
        for (framesOpen = 0; !isClosed && framesOpen < MostFramesOpen; ++framesOpen) {
            longest = std::max(longest, TimedFrame([framesOpen] { TapThrough(framesOpen); }));
        }
        for (int frame = 0; frame < FramesAfterClosing; ++frame) {
            longest = std::max(longest, TimedFrame({}));
        }
        if (!isClosed) {
            Screenshots::Save(BuildInfo::SourceRoot() + "/build/shots/bench", "chest_not_closed");
            state.SkipWithError("the chest's views did not close under taps");
        }
    }
    play.CheckLog();
    state.counters["rewards"] = static_cast<double>(shown);
    state.counters["collect_frame_ms"] = collecting;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames_open"] = framesOpen;
}

}

BENCHMARK(OpenBossChestInMainMenu)->Name("OpenBossChestInMainMenu")->Iterations(1)->Unit(benchmark::kMillisecond);

}
