/*
 * Runs a live battle as the backdrop of the main menu. CreateBattle replaces the previous battle,
 * takes its landscape as a child and finds the map on it; the level and segment effects then play
 * on that map. Each fixed step advances the battle unless a popup or another tab covers it.
 * Equipment changes only raise a flag, and the next unpaused step rebuilds the hero.
 */
#include "meta/menu/BattleLauncherMainMenu.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/campaign/bridge/ArenaGeneratorComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/LevelMarker.h"
#include "meta/menu/MainScreenMap.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/shouts/HeroShoutController.h"
#include "presentation/audio/Sounds.h"

namespace game {

namespace {}

DESCRIBE(BattleLauncherMainMenu, BehaviourWithPlayerProfile) {
    FIELD(ActiveTab);
    FIELD(ChestOpenEffectTarget).Optional();
    FIELD(HeroShoutsTemplate).Optional();
}

const MainMenuBattleConfig& BattleLauncherMainMenu::Config() {
    return *Assets::Require<MainMenuBattleConfig>("MainMenuBattleConfig");
}

void BattleLauncherMainMenu::CreateBattle(int currentLevel, const MainMenuBattleConfig::Segment& segment,
                                          int startWave) {
    DisposeBattle();
    const Ref<ArenaConfig> config = MakeArenaConfig(currentLevel, segment);
    Battle = Battle::Create();
    // Only whether startWave is above zero reaches the battle: 0 passes false, 3 passes true.
    if (!Battle->Start(config, {}, startWave > 0, false)) {
        return;
    }
    Landscape = Battle->Arena->Landscape;
    // Being a child of the launcher is what lets DisposeBattle destroy the landscape along with
    // the other children.
    Landscape->GetTransform().SetParent(&GetTransform());
    Map = Landscape->GetComponent<MainScreenMap>();
    Map->Initialize(currentLevel, segment, ChestOpenEffectTarget);
    // DisposeBattle returns early when there was no battle, so the handler is removed here as
    // well; otherwise it could be registered twice.
    StopHearingEquipment();
    Profile().Equip().OnHeroEquipmentChanged.Add(this, &BattleLauncherMainMenu::OnHeroEquipmentChanged);
    // Called by hand to raise NeedReload, so that a new battle gets its hero without waiting for
    // an equipment change.
    OnHeroEquipmentChanged();
    // Runs one step at once; unless the menu is paused, the hero is placed now and not at the next
    // fixed step.
    Step();
}

void BattleLauncherMainMenu::DisposeBattle() {
    if (!Battle) {
        return;
    }
    for (engine::Transform* child : GetTransform().Children()) {
        Destroy(&child->GetSceneObject());
    }
    Battle::Dispose();
    StopHearingEquipment();
    // An empty handle makes a repeated DisposeBattle return early and turns Step into a no-op.
    Battle = {};
}

/// The enemies come at the strength of the first level, whatever the current one; the arena shows no picture behind.
Ref<ArenaConfig> BattleLauncherMainMenu::MakeArenaConfig(int currentLevel,
                                                         const MainMenuBattleConfig::Segment& segment) const {
    ArenaInfo info;
    info.Landscape = segment.ArenaReference.ArenaName;
    // The landscape comes from the segment, while the current level decides only the spawn.
    info.Spawn = Config().GetSpawnFor(currentLevel).SpawnName;
    const ArenaGeneratorComponent& generator = Profile().ArenaGenerator();
    const ArenaConfig::ScaleConfig scale = generator.GetScale(1.0f, 1.0f, -1.0f, -1.0f, 1, false, -1.0f, 1.0f, 0);
    const Ref<ArenaConfig> config = generator.CreateArena(BattleType::BattleInMainMenu, {info}, scale, {});
    // Needs at least one entry in Infos; a single ArenaInfo was passed in above.
    config->Infos.front().Background.clear();
    return config;
}

void BattleLauncherMainMenu::StopHearingEquipment() {
    // Teardown can come after the profile is gone, and then there is no event to leave.
    if (HasProfile()) {
        Profile().Equip().OnHeroEquipmentChanged.RemoveAll(this);
    }
}

/// The hero's speech bubble stands at the current level's marker, a child of the map.
void BattleLauncherMainMenu::InitializeHeroShouts() {
    // The index must name an existing marker: with five markers 0 to 4 pass, while -1 and 5 leave
    // the map without a bubble.
    if (!HeroShoutsTemplate || !Map || Map->CurrentMarkerIndex < 0 ||
        Map->CurrentMarkerIndex >= static_cast<int>(Map->Markers.size())) {
        return;
    }
    const Handle<LevelMarker>& marker = Map->Markers[static_cast<size_t>(Map->CurrentMarkerIndex)];
    const Handle<HeroShoutController> shouts = Instantiate(HeroShoutsTemplate, &Map->GetTransform());
    shouts->GetTransform().SetPosition(marker->GetTransform().Position());
}

void BattleLauncherMainMenu::PlayLevelChangeEffect(const Ref<ReceivedRewards>& rewards, Callback onCompleted) {
    if (!Map) {
        CompleteWithoutMap(std::move(onCompleted));
        return;
    }
    Map->PlayLevelChangeEffect(rewards, std::move(onCompleted));
}

void BattleLauncherMainMenu::PlaySegmentChangeEffect(const Ref<ReceivedRewards>& rewards, Callback onCompleted) {
    if (!Map) {
        CompleteWithoutMap(std::move(onCompleted));
        return;
    }
    Map->PlaySegmentChangeEffect(rewards, std::move(onCompleted));
}

/// A battle that failed to start has no map to play on; the screen must not stay held.
void BattleLauncherMainMenu::CompleteWithoutMap(Callback onCompleted) {
    // Callers may pass an empty callback, and invoking an empty one must be avoided.
    if (onCompleted) {
        onCompleted();
    }
}

void BattleLauncherMainMenu::OnHeroEquipmentChanged() {
    // The rebuild is put off to Step, so several changes between two steps, or during a pause,
    // cost one reload. The server request below is still made on each change.
    NeedReload = true;
    Profile().Server().Heroes().UpdateHeroInfo();
}

bool BattleLauncherMainMenu::IsPaused() const {
    // One open popup is enough to pause, and so is a last selected tab other than the launcher's
    // own.
    return UI::PopupsCount() >= 1 || TabSelector::LastIndex != ActiveTab;
}

/// While it runs, its sounds are dropped; they are allowed again while it stands still.
void BattleLauncherMainMenu::Step() {
    if (!Battle) {
        return;
    }
    // Checked before the reload, so a pending hero rebuild waits until the menu is in view again.
    if (IsPaused()) {
        Sounds::BattleSoundsDisabled = false;
        return;
    }
    Sounds::BattleSoundsDisabled = true;
    if (NeedReload) {
        ReloadHero();
        // A rebuild takes up the whole step; the battle moves on from the next one.
        return;
    }
    if (!Battle::Dirty) {
        Battle->Update(Time::Delta());
    }
}

void BattleLauncherMainMenu::ReloadHero() {
    Battle::Config->InitBattleVariables(*Battle);
    Battle->RecreateHeroForMainMenu(*Landscape);
    // The hero has just been created anew, so it has to be put back at the current level's marker.
    Map->SetHeroAtMarker(Map->CurrentMarkerIndex);
    NeedReload = false;
}

void BattleLauncherMainMenu::EachFixedStep() {
    Step();
}

/// Before the game is set up, neither the profile nor the launcher's own objects are touched.
void BattleLauncherMainMenu::WhenDestroyed() {
    if (Game::Inited()) {
        DisposeBattle();
    } else {
        Battle::Dispose();
    }
    // The flag is static and outlives the launcher; left set, it would keep battle sounds muted
    // after the menu is gone.
    Sounds::BattleSoundsDisabled = false;
}

}
