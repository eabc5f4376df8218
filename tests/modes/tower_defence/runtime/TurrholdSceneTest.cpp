/*
 * Builds the scene the tower defence runtime tests run in: a small landscape, a config with one
 * arena of one stage, a profile, and a component that steps the runtime. The constructor fills the
 * config, so a test can still change it before PrepareScene makes the profile and then the runtime
 * from it. PrepareScene also adds the listener that copies the end of a fight into Finished,
 * LastVictory and LastRewards. The destructor takes the runtime down before the profile is
 * withdrawn.
 */
#include "modes/tower_defence/runtime/TurrholdSceneTest.h"

#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/unit/Unit.h"
#include "engine/scene/Time.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/tower_defence/bases/TurrholdBaseDeathConfig.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"
#include "modes/tower_defence/runtime/TurrholdLauncher.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "modes/tower_defence/state/TurrholdArmorEntry.h"
#include "modes/tower_defence/state/TurrholdConfig.h"
#include "modes/tower_defence/state/TurrholdEquipmentConfig.h"

namespace game {

namespace {

// Eleven points over the 20 units from y = 12 to y = -8 lie 2 apart. With no random offset the
// tests can name exact points, such as index 5 at (0, 2). The lane stops 2 short of the base's
// centre.
constexpr std::string_view Yard = R"({
    "TurrholdLandscape": {},
    "Children": [
      { "Name": "SpawnArea", "ArenaSpawnArea": {},
        "PolygonCollider": { "IsTrigger": true, "Points": [[-20, -20], [20, -20], [20, 20], [-20, 20]] },
        "EdgeCollider": { "Points": [[-20, -20], [20, -20], [20, 20], [-20, 20], [-20, -20]] } },
      { "Name": "HeroSpawnPoint", "Position": [8, -8] },
      { "Name": "Lane", "SpriteShape": { "Spline": { "IsOpenEnded": true, "Points": [[0, 12], [0, -8]] } },
        "SplineWayPoints": { "PointsCount": 11, "LanesPerSide": 1, "LaneStep": 0.5, "LaneRandomOffset": 0 } },
      { "Name": "Base", "Position": [0, -10], "CircleCollider": { "Radius": 1 }, "TurrholdBase": {} } ] })";

/// Drives the runtime as the scene's launcher does: its logic every frame, its physics every fixed step.
class RuntimeDriver final : public Component {
    void EachFrame() override {
        // The driver outlives the runtime when a test disposes it and steps on, so each call has
        // to look for it again.
        if (TurrholdBattle::Active) {
            TurrholdBattle::Active->UpdateLogic(Time::Delta());
        }
    }

    void EachFixedStep() override {
        if (TurrholdBattle::Active) {
            TurrholdBattle::Active->UpdatePhysics(Time::FixedStep);
        }
    }
};

}

TurrholdSceneTest::TurrholdSceneTest() : Config(New<TurrholdConfig>()) {
    UseLandscape(Yard);
    const Ref<TurrholdArenaRef> arena = New<TurrholdArenaRef>();
    arena->LandscapeName = Settings->Infos.at(0).Landscape;
    // Winning the single stage therefore completes the arena; tests that fight on afterwards
    // switch this on.
    arena->LastStageUnlimited = false;
    const Ref<TurrholdStage> stage = New<TurrholdStage>();
    stage->SpawnConfigName = "Tests/Quiet";
    arena->Stages = {stage};
    Config->Arenas = {arena};
    Config->BaseMaxHealth = 100.0f;
    Config->BaseDeath = New<TurrholdBaseDeathConfig>();
    Config->BaseDeath->ReactionDuration = 1.0f;
    Config->Equipment = New<TurrholdEquipmentConfig>();
    Config->Equipment->Armor = New<TurrholdArmorEntry>();
}

TurrholdSceneTest::~TurrholdSceneTest() {
    // The runtime goes first, with a frame to follow, while the profile is still the current one
    // for whatever runs in that time.
    TurrholdBattle::Dispose();
    Step();
    IGetCurrentPlayer::SetProfile(nullptr);
}

void TurrholdSceneTest::UseStageSpawn(std::string_view json) {
    UseSpawn(json);
    // UseSpawn has to run before this, because it provides the name that the stage takes over.
    Config->Arenas[0]->Stages[0]->SpawnConfigName = Settings->Infos.at(0).Spawn;
}

TurrholdBattle& TurrholdSceneTest::PrepareScene() {
    Player = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config});
    Player->Load();
    Player->GameStart();
    // Made current before the runtime is created, so that anything asking for the player during
    // Create or StartArena finds this one.
    IGetCurrentPlayer::SetProfile(Player);
    // The launcher's object never becomes active, so that the test alone drives the runtime.
    Launcher = SpawnWith<TurrholdLauncher>(R"({ "Active": false, "TurrholdLauncher": {} })");
    Spawn(R"({ "Name": "Driver" })")->AddComponent<RuntimeDriver>();
    TurrholdBattle::Create(*Launcher);
    TurrholdBattle::StartArena();
    // The lambda holds this fixture by pointer. That holds good because the destructor disposes
    // the runtime before the counters are gone.
    Runtime().OnBattleFinished.Add([this](bool victory, const std::vector<Ref<IReward>>& rewards) {
        ++Finished;
        LastVictory = victory;
        LastRewards = rewards;
    });
    return Runtime();
}

void TurrholdSceneTest::KillEnemies() {
    // Walks a copy, since a kill can take the unit out of the battle's list and invalidate the
    // iteration. The copied references also keep the units alive until the loop is done.
    for (const Ref<Unit>& enemy : std::vector(Battle::Active->Enemies)) {
        Kill(*enemy);
    }
}

}
