/*
 * Boots the game into a level with a bench preset, then takes over the battle's clock and the
 * hero's steering. Each RunFrame aims the hero at the next point of HordePlan's circle, hands the
 * caller's step to Stepper and runs one frame of the loop, in which Stepper calls that step. The
 * constructor plays the settling steps this way, so a finished Horde is ready to be measured.
 * Battle::Active is shared by all of these methods and must exist before any of them but
 * StartBattle runs.
 */
#include "Horde.h"

#include "HordePlan.h"
#include "LocalBenchServer.h"
#include "app/level_run/LevelRun.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/object/Log.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "meta/profile/Game.h"

namespace game {

namespace {

constexpr Vector2Int WindowSize = {1080, 1920};
constexpr float AmpleHealth = 1e6f;
/// Beside the pistol, which every level gives.
constexpr std::array ExtraWeapons = {"Weapons/Shotgun", "Weapons/Ricochet", "Weapons/Tesla"};
/// The first level hides parts of the HUD.
constexpr int LevelWithWholeHud = 2;

/// Takes the launcher's place in the fixed step.
class Stepper final : public Component {
public:
    // Borrowed from the caller of RunFrame and set anew for each frame; it may point to a
    // temporary, so it is good just until that frame ends.
    static inline const Horde::Step* Work = nullptr;

private:
    void EachFixedStep() override { (*Work)(); }
};

// The server's address is read here, so a LocalBenchServer that the game should use must be alive
// before the Horde is constructed.
LaunchSettings Settings() {
    return {.DataFolder = BuildInfo::SourceRoot() + "/build/bench-data",
            .Seed = 1,
            .Arguments = {"-noLogToFile", "--server", LocalBenchServer::GameServerUrl()}};
}

}

Horde::Horde(int walkers) : _play(Settings(), WindowSize), _walkers(walkers) {
    StartBattle();
    // The first blow to the hero would read the game's settings in the middle of a counted frame.
    Game::Config();
    ArmHero();
    SpawnWalkers();
    // RunFrame advances _steps through SteerHero, which is what ends this loop.
    while (_steps < HordePlan::SettlingSteps) {
        RunFrame(UpdateBattle);
    }
    // Blows struck while settling are dropped, so Hits covers just the frames run after
    // construction.
    _hits = 0;
}

void Horde::RunFrame(const Step& step, const Callback& draw) {
    SteerHero();
    Stepper::Work = &step;
    Loop::Frame(Time::FixedStep, draw);
}

void Horde::UpdateBattle() {
    Battle::Active->Update(Time::FixedStep);
}

void Horde::Check() {
    _play.CheckLog();
    const Battle& battle = *Battle::Active;
    if (std::ssize(battle.Enemies) != _walkers) {
        Throw("The crowd is not whole");
    }
    // The three extra weapons and the one the level gives make four; at least one hit shows that
    // they reach the crowd.
    if (battle.Hero->GetWeapons().size() != ExtraWeapons.size() + 1 || _hits == 0) {
        Throw("The hero is not firing four weapons");
    }
    if (Vector2::Distance(battle.Hero->Transform->Position, HordePlan::HeroPosition(_steps)) > 0.5f) {
        Throw("The hero has left its path");
    }
}

// Needs a battle with at least one enemy, as the sum is divided by their number.
float Horde::Spread() {
    const Battle& battle = *Battle::Active;
    float sum = 0.0f;
    for (const Ref<Unit>& walker : battle.Enemies) {
        sum += walker->DistanceToHero;
    }
    return sum / static_cast<float>(battle.Enemies.size());
}

void Horde::StartBattle() {
    Content::SetFolders({BuildInfo::SourceRoot() + "/content", BuildInfo::SourceRoot() + "/bench/content"});
    Log::SetConsoleOutput(false);
    _play.Start("");
    LevelRun& run = LevelRun::Install();
    LevelsConfig::LevelPreset preset;
    preset.ArenaName = "Bench/Plain";
    preset.SpawnName = "Bench/Nobody";
    // Levels count from one and the presets from zero, so level 2 is entry 1. It must be replaced
    // before Play reads the level.
    run.Catalogue->LevelPresets[LevelWithWholeHud - 1] = preset;
    run.Play(LevelWithWholeHud);
    _play.RunSeconds(2.0f);

    // With the launcher left on, the battle would be updated by it as well as by the caller's
    // step.
    Scenes::FindComponent<BattleLauncher>()->SetEnabled(false);
    // Added after the two seconds above, because Stepper dereferences Work, which is null until
    // the first RunFrame.
    SceneObject::Create("Stepper")->AddComponent<Stepper>();
}

void Horde::ArmHero() {
    Hero& hero = *Battle::Active->Hero;
    hero.Health->SetMaxHealth(AmpleHealth);
    for (const char* name : ExtraWeapons) {
        hero.AddWeapon(*Assets::Require<WeaponConfig>(name));
    }
}

void Horde::SpawnWalkers() {
    const Ref<EnemyConfig> config = Assets::Require<EnemyConfig>("Enemies/Walker");
    for (int index = 0; index < _walkers; ++index) {
        const Ref<Unit> walker = Battle::Active->CreateUnit(*config, HordePlan::StartPosition(index));
        walker->Health->SetMaxHealth(AmpleHealth);
        // Subscribed after the health is set, so that setting it cannot count as a hit. The
        // callback holds `this`, so the Horde must stay at its address while the walkers live.
        walker->Health->OnHealthChanged.Add([this](float) { ++_hits; });
    }
}

void Horde::SteerHero() {
    Hero& hero = *Battle::Active->Hero;
    // The count goes up first, so the hero aims at where it should be after the step about to run.
    const Vector2 way = HordePlan::HeroPosition(++_steps) - hero.Transform->Position;
    const float stride = hero.Move->Speed() * Time::FixedStep;
    // Farther than one stride, the direction has length 1, which is full speed. Nearer, it shrinks
    // so that the hero does not overshoot: with a stride of 0.1 and 0.05 to go, its length is 0.5.
    hero.Move->SetDirection(way / std::max(stride, way.Magnitude()));
}

}
