// The tutorials' check of one menu frame: the waiting steps walk the whole main menu for nodes that are not there yet.
#include "MenuBoot.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/script/Playthrough.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/tutorials/QuestsComponent.h"
#include "support/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace game {

using namespace engine;

namespace {

constexpr Vector2Int WindowSize = {1080, 1920};

/// Active objects in and below this one.
int ActiveObjects(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) {
        return 0;
    }
    int count = 1;
    for (const Transform* child : object.GetTransform().Children()) {
        count += ActiveObjects(child->GetSceneObject());
    }
    return count;
}

/// The first-upgrade tutorial past its first step, on the main tab: its next two steps wait for the gear tab's slot
/// and level button, which the main tab does not show, and the other tutorials' start conditions are asked after them.
void PolledTutorialCheck(benchmark::State& state) {
    Playthrough play(BenchLaunchSettings("bench-tutorials-data"), WindowSize);
    OpenMainMenu(play);
    QuestsComponent& quests = IGetCurrentPlayer::Profile()->Quests();
    quests.QuestStart(Assets::Require<TutorialQuestConfig>("Tutorials/FirstUpgrade"));
    quests.Steps.erase(quests.Steps.begin());
    quests.CheckQuest(QuestConfig::CheckTrigger::Update);
    const AllocationCounter allocations;
    for (auto _ : state) {
        quests.CheckQuest(QuestConfig::CheckTrigger::Update);
    }
    int objects = 0;
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        objects += ActiveObjects(*root);
    }
    state.counters["allocations_per_check"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
    state.counters["waiting_steps"] = quests.ActiveStep ? 0.0 : static_cast<double>(quests.Steps.size());
    state.counters["active_objects"] = objects;
}

}

BENCHMARK(PolledTutorialCheck)->Name("TutorialCheckOfAMenuFrame")->Unit(benchmark::kMicrosecond);

}
