/*
 * Declares the serialized fields of the frontier skills and turns a level into a value and an
 * effect on the hero. Stat skills feed GetValueForLevel into the hero's stats, ultimate skills run
 * their action whatever the level, and the base kind leaves the hero alone.
 */
#include "meta/events/frontier/FrontierSkillConfig.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStats.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(FrontierSkillConfig, Asset) {
    FIELD(SkillId);
    FIELD(CaptionKey);
    FIELD(Icon).Optional();
    FIELD(MaxLevel);
    FIELD(PerLevel).Optional();
    FIELD(Prices).Optional();
    FIELD(Values).Optional();
    FIELD(ShowAsPercent).Optional();
    FIELD(ShowAsMultiplier).Optional();
}

DESCRIBE(FrontierStatSkillConfig, FrontierSkillConfig) {
    FIELD(Stat);
    FIELD(IsPercent).Optional();
}

DESCRIBE(FrontierUltSkillConfig, FrontierSkillConfig) {
    FIELD(Action).Optional();
}

DESCRIBE(FrontierCommonSkillsConfig, Asset) {
    FIELD(Skills);
}

float FrontierSkillConfig::GetValueForLevel(std::int32_t level) const {
    if (Values.empty()) {
        return PerLevel * static_cast<float>(level);
    }
    // Must precede the cast below: a negative level would become a huge unsigned number and pick
    // the last value.
    if (level < 1) {
        return 0.0f;
    }
    // With 3 values, level 2 reads entry 1 and level 5 is held at entry 2.
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(level), Values.size()) - 1;
    return Values[index];
}

void FrontierSkillConfig::ApplyToHero(Hero&, std::int32_t) const {}

void FrontierStatSkillConfig::ApplyToHero(Hero& hero, std::int32_t level) const {
    if (!hero.Stats) {
        return;
    }
    const float value = GetValueForLevel(level);
    if (IsPercent) {
        hero.Stats->AddPercent(Stat, value);
    } else {
        hero.Stats->AddValue(Stat, value);
    }
}

void FrontierUltSkillConfig::ApplyToHero(Hero& hero, std::int32_t) const {
    if (!Action) {
        return;
    }
    UnitActionContext context;
    // The hero is both the target and the owner of the action.
    context.Owner = Handle<Unit>(&hero);
    Action->Apply(hero, context);
}

}
