/*
 * Acts on the hero of the running battle and reads its health, gold and ultimates. Names are
 * looked up as assets under a fixed folder, and everything goes through Battle::Active, so a
 * battle must be running.
 */
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/assets/Assets.h"
#include "engine/script/ScriptCommands.h"

namespace game {

/// Takes effect at once, without a card.
SCRIPT_COMMAND("ultimate", "NAME") {
    const Ref<UltimateBonus> bonus = Assets::Require<UltimateBonus>("Ultimates/" + arguments.TakeText());
    Battle::Active->Hero->Ultimate->ActivateUltimate(*bonus, false);
    play.RunFrames();
}

SCRIPT_COMMAND("drop", "NAME X Y") {
    const Ref<DropItemConfig> item = Assets::Require<DropItemConfig>("Drops/" + arguments.TakeText());
    // The coordinates are taken in statements of their own, which fixes their order as X, then Y.
    const float x = arguments.TakeNumber();
    const float y = arguments.TakeNumber();
    Battle::Active->CreateDrop(*item, {x, y});
}

SCRIPT_COMMAND("hurt-hero", "AMOUNT") {
    // The damage names no dealer, unlike the blows that the hero deals to enemies.
    Battle::Active->Hero->Health->ReceiveDamage({.Value = arguments.TakeNumber()});
    play.RunFrames();
}

SCRIPT_VALUE("health") {
    return Battle::Active->Hero->Health->Health;
}

SCRIPT_VALUE("gold") {
    return Battle::Active->Hero->BattleStats->GoldCollected();
}

/// Those that the bar has given.
SCRIPT_VALUE("ultimates") {
    return Battle::Active->Hero->Ultimate->CollectedUltimates.size();
}

}
