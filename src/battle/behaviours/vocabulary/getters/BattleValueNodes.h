#pragma once

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/units/unit/HeroStatType.h"
#include "core/containers/ContainerKeyCache.h"
#include "core/values/FloatValue.h"
#include "core/values/Value.h"

namespace game {

/// The hero's maximum health; 0 without a battle.
class HeroMaxHealth final : public ValueFloatWithoutInputs {
public:
    float Get() override;
};

/// A share of one of the hero's stats; 0 without a battle.
class HeroStat final : public ValueFloatWithoutInputs {
public:
    HeroStatType Type = HeroStatType::Health;
    float Percent = 100.0f;

    float Get() override;
};

/// A named number of the battle, as it is now.
class BattleVariable final : public ValueFloatWithoutInputs {
public:
    std::string Name;

    float Get() override;
    static std::vector<std::string> GetBattleVariables();

private:
    ContainerKeyCache<FloatValue> _key;
};

/// One of the arena's float features.
class ArenaFeatureVariable : public ValueFloatWithoutInputs {
public:
    ActiveArenaFeatures::Variable Variable = {};

    float Get() override;
};

/// The same reading, under the name that pairs with the action AddBattleBonus.
class BattleBonusVariable final : public ArenaFeatureVariable {};

/// A float of the current evaluation context. It logs the context at every read.
class FloatContextVariable final : public ValueFloatWithoutInputs {
public:
    std::string Name;

    float Get() override;
};

}
