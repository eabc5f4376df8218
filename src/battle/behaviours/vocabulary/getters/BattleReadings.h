#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "core/containers/ContainerKeyCache.h"
#include "core/values/FloatValue.h"

namespace game {

class ActiveArenaFeatures;
class Hero;

namespace BattleReadings {

// What value getters, value nodes and actions read of the running battle.

/// That percentage of one of the hero's stats; 0 without a battle or a hero.
float HeroStatShare(HeroStatType type, float percent);

/// Those of the current arena.
ActiveArenaFeatures& Features();

/// The battle's number of that name. A missing one is logged and gives none.
Ref<FloatValue> FindVariable(const std::string& name, const ContainerKeyCache<FloatValue>& key);

/// The value of that number, or 0.
float ReadVariable(const std::string& name, const ContainerKeyCache<FloatValue>& key);

/// The numbers that every battle starts with.
std::vector<std::string> VariableNames();

/// A float of the current evaluation context; 0 when there is none.
float ReadContextVariable(std::string_view name);

/// Two copies of one weapon count once.
int CountUniqueWeapons(const Hero& hero);

}

}
