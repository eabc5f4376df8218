/*
 * Starts battles for scripts, steers the one under way and reads its figures. The level and battle
 * commands both go through LevelRun, which also keeps the autoplay flag and the level number. The
 * other commands and values on a battle work on Battle::Active, so a script has to start a battle
 * before it uses them; autoplay alone also works without one. Commands that change something run
 * frames before they return, so that the next line of the script meets the result.
 */
#include "app/level_run/LevelRun.h"
#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"
#include "engine/script/ScriptCommands.h"
#include "meta/profile/Game.h"
#include "presentation/localisation/Localization.h"

namespace game {

namespace {

// Takes one word of the script and has the enum's codec turn it into the value.
template <class Enum>
Enum TakeEnum(ScriptArguments& arguments) {
    Enum value{};
    Describing::ReadArgument(&value, CodecOf<Enum>(), arguments.TakeText());
    return value;
}

}

/// Plays on until the scene change that starts the level has settled.
SCRIPT_COMMAND("level", "NUMBER") {
    // A frame is played before Loading is first asked, then frames go on for as long as it holds.
    LevelRun::Install().Play(arguments.TakeInteger());
    play.RunFrames();
    while (Game::Loading()) {
        play.RunFrames();
    }
}

/// A scene change under way would replace the battle, so it is let finish first.
SCRIPT_COMMAND("battle", "TYPE LANDSCAPE SPAWN [bots COUNT] [with BATTLE_CONFIG]") {
    while (Game::Loading()) {
        play.RunFrames();
    }
    const Ref<ArenaConfig> settings = New<ArenaConfig>();
    settings->BattleType = TakeEnum<BattleType>(arguments);
    // Braced initialisers are evaluated from left to right, so the landscape is taken before the
    // spawn, as in the usage line.
    settings->Infos = {{.Landscape = arguments.TakeText(), .Spawn = arguments.TakeText()}};
    // The optional parts are looked for in this order: after the spawn, "bots 2 with NAME" is read
    // whole, whereas with "with" first, "bots" would not be seen here and the count would stay 0.
    settings->BotsCount = arguments.Accept("bots") ? arguments.TakeInteger() : 0;
    settings->Scale = {.Amount = -1.0f, .Hp = 1.0f, .Damage = 1.0f, .BossHp = 1.0f, .BossDamage = 1.0f};
    // The first level hides parts of the HUD.
    settings->Drop.MainChainLevel = 2;
    // The old battle is left before the configuration is set, and the launch comes last so that it
    // starts with both the configuration and the settings in place.
    Battle::Exit();
    Battle::SetConfig(Assets::Require<BattleConfig>(arguments.Accept("with") ? arguments.TakeText() : "BattleConfig"));
    LevelRun::Launch(settings);
    play.RunFrames();
}

SCRIPT_COMMAND("language", "NAME") {
    const SystemLanguage language = TakeEnum<SystemLanguage>(arguments);
    const Ref<LocaleRequest> request = Localization::LoadLocaleAsync(language);
    // A null request means there is nothing to wait for, and the language is set straight away.
    while (request && !request->IsDone) {
        play.RunFrames();
    }
    Localization::SetLanguage(language);
}

SCRIPT_COMMAND("autoplay", "") {
    // The flag stays with LevelRun, while a battle already under way gets its bot attached here.
    LevelRun::Install().Autoplay = true;
    if (Battle::Active) {
        BotV4Core::Attach(*Battle::Active->Hero);
    }
    play.RunFrames();
}

SCRIPT_COMMAND("hero-action", "JSON") {
    Hero& hero = *Battle::Active->Hero;
    // The hero is both the unit that acts and the only entry in the list of targets.
    Assets::Parse<IUnitAction>(arguments.TakeText())->Apply(hero, {hero});
    play.RunFrames();
}

SCRIPT_COMMAND("complete-wave", "") {
    Battle::Active->CheatComplete();
    play.RunFrames();
}

SCRIPT_VALUE("level") {
    return LevelRun::Install().Level;
}

SCRIPT_VALUE("result") {
    return EnumName(Battle::Active->Hero->BattleStats->Result);
}

SCRIPT_VALUE("enemies") {
    return Battle::Active->Enemies.size();
}

SCRIPT_VALUE("kills") {
    return Battle::Active->Hero->BattleStats->Kills;
}

SCRIPT_VALUE("battle-time") {
    return Battle::Active->Time;
}

/// The factor on the running arena's spawn intervals.
SCRIPT_VALUE("spawn-interval-scale") {
    return Battle::Active->Arena->Config->Scale.SpawnIntervalScale;
}

}
