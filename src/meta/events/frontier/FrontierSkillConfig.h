#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "engine/reflect/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class Hero;
class IUnitAction;

/// A frontier skill: a value per level, bought one step at a time with upgrade coins. The base kind only shows a
/// value; the battle reads it by its id through the skill value getters.
class FrontierSkillConfig : public Asset {
public:
    std::string SkillId;     ///< What the value getters ask for.
    std::string CaptionKey;  ///< Formatted with the level-1 value as {0}.
    Ref<engine::Sprite> Icon;
    std::int32_t MaxLevel = 1;
    float PerLevel = 0.0f;             ///< The value of each level while Values is empty.
    std::vector<std::int32_t> Prices;  ///< Entry i buys level i + 1; empty: the event's default prices.
    std::vector<float> Values;         ///< The value at level n is entry n - 1; past the list the last holds.
    bool ShowAsPercent = false;
    bool ShowAsMultiplier = false;  ///< Shown as value x 100 in "+{0}%".

    /// The value of a level: 0 below 1 with a list of values.
    float GetValueForLevel(std::int32_t level) const;

    virtual void ApplyToHero(Hero& hero, std::int32_t level) const;
    virtual bool FormatsAsPercent() const { return ShowAsPercent; }
};

/// Adds its value, or its value in percent, to one of the hero's stats.
class FrontierStatSkillConfig final : public FrontierSkillConfig {
public:
    HeroStatType Stat = HeroStatType::Attack;
    bool IsPercent = false;

    void ApplyToHero(Hero& hero, std::int32_t level) const override;
    bool FormatsAsPercent() const override { return IsPercent || ShowAsPercent; }
};

/// A season's own skill: its action runs on the hero once, and the battle reads its level's value by id.
class FrontierUltSkillConfig final : public FrontierSkillConfig {
public:
    Ref<IUnitAction> Action;  ///< Optional.

    void ApplyToHero(Hero& hero, std::int32_t level) const override;
};

/// The stat skills that the seasons share.
class FrontierCommonSkillsConfig final : public Asset {
public:
    std::vector<Ref<FrontierSkillConfig>> Skills;
};

}
