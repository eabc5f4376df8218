// The main menu: a frame of its screen over the background battle, and a refresh of many views at once.
#include "battle/runtime/core/Battle.h"
#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/script/Playthrough.h"
#include "engine/ui/Label.h"
#include "meta/menu/RefreshableUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"

#include <benchmark/benchmark.h>

namespace game {

using namespace engine;

namespace {

constexpr Vector2Int WindowSize = {1080, 1920};
constexpr int RefreshedViews = 50;

/// A view as cheap as a counter: one number written into one label.
class CounterView final : public RefreshableUI {
public:
    int Value = 0;

    void Refresh() override { GetComponent<Label>()->SetText(std::to_string(++Value)); }
};

LaunchSettings Settings() {
    return {.DataFolder = BuildInfo::SourceRoot() + "/build/bench-menu-data", .Seed = 1, .Arguments = {"-noLogToFile"}};
}

/// Boots a player who is past the first levels into the main menu.
void OpenMainMenu(Playthrough& play) {
    Content::SetFolders({BuildInfo::SourceRoot() + "/content", BuildInfo::SourceRoot() + "/bench/content"});
    Log::SetConsoleOutput(false);
    play.Start(Game::LoadingScene);
    play.WaitUntilClear([] { return Game::Inited() ? std::string() : "the game is still booting"; });
    IGetCurrentPlayer::Profile()->Prefs().SetInt(PrefsComponent::CampaignLevelKey, 3);
    Game::OpenMainMenu(nullptr, false);
    play.WaitUntilClear([] { return Scenes::CurrentName() == Game::MainMenuScene ? "" : "the main menu is loading"; });
    play.RunSeconds(2.0f);
}

void FrameOfMainMenu(benchmark::State& state) {
    Playthrough play(Settings(), WindowSize);
    OpenMainMenu(play);
    for (auto _ : state) {
        play.RunFrames();
    }
    state.counters["enemies"] = Battle::Active ? static_cast<double>(Battle::Active->Enemies.size()) : -1.0;
}

void RefreshOfViews(benchmark::State& state) {
    Playthrough play(Settings(), WindowSize);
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

BENCHMARK(FrameOfMainMenu)->Name("MainMenuFrame")->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshOfViews)->Name("RefreshFiftyViews")->Unit(benchmark::kMicrosecond);

}
