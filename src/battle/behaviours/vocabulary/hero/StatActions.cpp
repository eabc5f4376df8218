/*
 * Passes stat changes on to the hero. Flat amounts go through AddValue and percentages through
 * separate calls on the hero's stats, while the heal factor is raised directly on the health.
 * Amounts held in value objects are read during Apply, and nothing is remembered here for taking a
 * change back.
 */
#include "battle/behaviours/vocabulary/hero/StatActions.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/unit/HeroStats.h"
#include "core/values/IValue.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(HeroActions::AddHeroStat, HeroAction) {
    FIELD(Type);
    FIELD(Add);
}

void HeroActions::AddHeroStat::Apply(Hero& hero, const UnitActionContext& context) {
    hero.Stats->AddValue(Type, StatValue());
}

// Reads the source anew on each call, so a figure asked for earlier can differ from what Apply
// adds.
float HeroActions::AddHeroStat::StatValue() const {
    return Add->Get();
}

DESCRIBE(HeroActions::AddHeroStatFromVariable, HeroAction) {
    FIELD(Type);
    FIELD(Add);
}

void HeroActions::AddHeroStatFromVariable::Apply(Hero& hero, const UnitActionContext& context) {
    hero.Stats->AddValue(Type, StatValue());
}

float HeroActions::AddHeroStatFromVariable::StatValue() const {
    return Add->Get();
}

DESCRIBE(HeroActions::AddPercentToHeroStat, HeroAction) {
    FIELD(Type);
    FIELD(Percent);
}

void HeroActions::AddPercentToHeroStat::Apply(Hero& hero, const UnitActionContext& context) {
    hero.Stats->AddPercent(Type, Percent);
}

DESCRIBE(HeroActions::AddPercentToHeroStat2, HeroAction) {
    FIELD(Type);
    FIELD(Percent);
}

void HeroActions::AddPercentToHeroStat2::Apply(Hero& hero, const UnitActionContext& context) {
    hero.Stats->AddPercent(Type, Percent->Get());
}

DESCRIBE(HeroActions::AddPercentToCriticalDamage, HeroAction) {
    FIELD(Percent);
}

void HeroActions::AddPercentToCriticalDamage::Apply(Hero& hero, const UnitActionContext& context) {
    hero.Stats->AddPercentToCriticalDamage(Percent->Get());
}

DESCRIBE(HeroActions::AddHeroHealMultiplayer, HeroAction) {
    FIELD(Value);
}

void HeroActions::AddHeroHealMultiplayer::Apply(Hero& hero, const UnitActionContext& context) {
    // The value is added as it is, not as a percentage: 0.2 on a factor of 1 gives 1.2, and a
    // second Apply gives 1.4.
    hero.Health->HealMultiplier += Value;
}

}
