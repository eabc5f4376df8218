#pragma once

#include "battle/behaviours/vocabulary/HeroAction.h"
#include "battle/units/unit/HeroStatType.h"

namespace game {

class Hero;
class IFloatValue;
class IValueGetter;
struct UnitActionContext;

namespace HeroActions {

/// Adds to one of the hero's stats.
class AddHeroStat final : public HeroAction {
public:
    HeroStatType Type = HeroStatType::Health;
    Ref<IFloatValue> Add;

    void Apply(Hero& hero, const UnitActionContext& context) override;
    HeroStatType StatType() const { return Type; }
    float StatValue() const;
};

/// The same, by a value getter.
class AddHeroStatFromVariable final : public HeroAction {
public:
    HeroStatType Type = HeroStatType::Health;
    Ref<IValueGetter> Add;

    void Apply(Hero& hero, const UnitActionContext& context) override;
    HeroStatType StatType() const { return Type; }
    float StatValue() const;
};

/// Adds to the percent modifier of one of the hero's stats.
class AddPercentToHeroStat final : public HeroAction {
public:
    HeroStatType Type = HeroStatType::Health;
    float Percent = 0.0f;

    void Apply(Hero& hero, const UnitActionContext& context) override;
    HeroStatType StatType() const { return Type; }
    float StatValue() const { return Percent; }
};

/// The same, by a computed value.
class AddPercentToHeroStat2 final : public HeroAction {
public:
    HeroStatType Type = HeroStatType::Health;
    Ref<IFloatValue> Percent;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Raises the part of the critical multiplier that lies above 1.
class AddPercentToCriticalDamage final : public HeroAction {
public:
    Ref<IFloatValue> Percent;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

/// Adds to the factor by which the hero's heals are scaled.
class AddHeroHealMultiplayer final : public HeroAction {
public:
    float Value = 0.0f;

    void Apply(Hero& hero, const UnitActionContext& context) override;
};

}

}
