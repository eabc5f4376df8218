#include "app/level_run/LevelRun.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "engine/assets/Assets.h"
#include "engine/script/ScriptCommands.h"

namespace game {

SCRIPT_COMMAND("level", "NUMBER") {
    LevelRun::Install().Play(arguments.TakeInteger());
    play.RunFrames();
}

SCRIPT_COMMAND("hero-action", "JSON") {
    Hero& hero = *Battle::Active->Hero;
    Assets::Parse<IUnitAction>(arguments.TakeText())->Apply(hero, {hero});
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

}
