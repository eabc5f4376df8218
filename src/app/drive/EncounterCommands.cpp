#include "app/level_run/LevelRun.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitHealth.h"
#include "engine/assets/Assets.h"
#include "engine/script/ScriptCommands.h"

namespace game {

/// Plays any landscape and spawn plan in place of the first level, with enemies at their configured strength, whatever
/// the campaign's balance is.
SCRIPT_COMMAND("encounter", "LANDSCAPE SPAWN") {
    LevelRun& run = LevelRun::Install();
    LevelsConfig::LevelPreset preset;
    preset.ArenaName = arguments.TakeText();
    preset.SpawnName = arguments.TakeText();
    run.Catalogue->LevelPresets.front() = preset;
    run.Difficulties.front() = {
        .Amount = 1.0f, .SpawnIntervalScale = 1.0f, .Hp = 1.0f, .Damage = 1.0f, .BossHp = 1.0f, .BossDamage = 1.0f};
    run.Play(1);
    play.RunFrames();
}

SCRIPT_COMMAND("enemy", "NAME X Y") {
    const Ref<EnemyConfig> config = Assets::Require<EnemyConfig>("Enemies/" + arguments.TakeText());
    const float x = arguments.TakeNumber();
    const float y = arguments.TakeNumber();
    Battle::Active->CreateUnit(*config, {x, y});
}

/// The hero takes that share of its full health from every enemy.
SCRIPT_COMMAND("hurt-enemies", "PERCENT") {
    const float share = arguments.TakeNumber() / 100.0f;
    for (const Ref<Unit>& enemy : std::vector(Battle::Active->Enemies)) {
        UnitHealth& health = *enemy->Health;
        health.ReceiveDamage({.Dealer = Battle::Active->Hero, .Value = health.MaxHealth() * share});
    }
    play.RunFrames();
}

}
