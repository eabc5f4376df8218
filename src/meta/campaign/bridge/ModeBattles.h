#pragma once

#include "battle/runtime/arena/BattleType.h"

namespace game {

class Hero;

/// What the battles of a mode do themselves in place of BattleHandler: dress their hero and take over its death. A
/// mode registers its own in its .cpp, for its battle type, as the modes stand above the meta-game:
/// `ModeBattles::RegisterHeroSetUp(BattleType::Turrhold, &DressHero);`.
namespace ModeBattles {

/// Dresses the battle's hero; false when the mode leaves it to the player's profile this time.
using SetUpHero = bool (*)(Hero& hero);
/// The battle's hero has died; the mode decides what follows.
using HeroDeath = void (*)();

/// Each throws when a mode has already registered its own for that battle type.
bool RegisterHeroSetUp(BattleType type, SetUpHero setUp);
bool RegisterHeroDeath(BattleType type, HeroDeath onDeath);

/// False when no mode dresses the hero of that type, or the one that does declined.
bool TrySetUpHero(BattleType type, Hero& hero);
/// False when no mode takes over the death of the hero of that type.
bool TryHandleHeroDeath(BattleType type);

}

}
