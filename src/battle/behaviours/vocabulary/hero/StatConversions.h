#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "battle/units/unit/HeroStatType.h"
#include "core/math/MinMax.h"

namespace game {

class Hero;
struct UnitActionContext;
class UnitHealth;

namespace HeroActions {

/// Keeps a bonus on a stat that grows as the hero's health falls.
class HealthToStatBonusInverseConversion final : public HeroAction {
public:
    MinMax HealthPercent;  ///< Above its maximum there is no bonus.
    HeroStatType Type = HeroStatType::Health;
    MinMax Bonus;  ///< Its maximum holds at the lowest health.

    void Apply(Hero& hero, const UnitActionContext& context) override;

private:
    float BonusAt(const UnitHealth& health) const;
};

/// Raises a stat with every hit that the hero takes, until the wave ends.
class AddHeroStatByHitAndResetAtWaveAnd final : public HeroAction {
public:
    HeroStatType Type = HeroStatType::Health;
    float Add = 0.0f;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Keeps a bonus on a stat for every coin and every kind of weapon. All applications in a battle share one total.
class HeroStatsBonusForCoinsCollected final : public HeroAction {
public:
    HeroStatType Type = HeroStatType::Health;
    float ConversionRate = 0.0f;

    void Apply(Hero& hero, const UnitActionContext& context) override;

private:
    void HandleCoins(int coins) const;
};

}

}
