/*
 * Answers conditions from the state of the battle or from a computed value, not from the unit
 * asked about. Subclasses of BattleWideCondition supply only the IsMet without a unit, and the
 * base routes the unit form to it. The flag and menu conditions answer false when no battle is
 * active, while the hero, wave and chance conditions need one.
 */
#include "battle/behaviours/vocabulary/conditions/BattleConditions.h"

#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/Unit.h"
#include "core/random/IRandom.h"
#include "core/values/IValue.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitConditions::BattleWideCondition, IUnitCondition, StaticConditions::ForExecutors) {}

// This form is final, so no subclass can let its answer depend on the unit.
bool UnitConditions::BattleWideCondition::IsMet(Unit& unit) {
    return IsMet();
}

DESCRIBE(UnitConditions::HeroStat, IUnitCondition) {
    FIELD(Stat);
    FIELD(Value);
}

bool UnitConditions::HeroStat::IsMet(Unit& unit) {
    return Value.IsMet(Battle::Active->Hero->Stats->Item(Stat));
}

DESCRIBE(UnitConditions::BattleBoolCondition, UnitConditions::BattleWideCondition) {
    FIELD(Value);
}

bool UnitConditions::BattleBoolCondition::IsMet() {
    return Battle::Active && Battle::Active->Get(_key.Named(Value));
}

DESCRIBE(UnitConditions::BattleInMenu, UnitConditions::BattleWideCondition) {}

bool UnitConditions::BattleInMenu::IsMet() {
    return Battle::Active && Battle::Active->Type() == BattleType::BattleInMainMenu;
}

DESCRIBE(UnitConditions::BattleWaveCondition, UnitConditions::BattleWideCondition) {
    FIELD(Condition);
}

bool UnitConditions::BattleWaveCondition::IsMet() {
    // To single out the third wave, compare with 2.
    return Condition.IsMet(Battle::Active->Hero->BattleStats->WaveIndex);
}

DESCRIBE(UnitConditions::Chance, UnitConditions::BattleWideCondition) {
    FIELD(Percent);
}

bool UnitConditions::Chance::IsMet() {
    // The comparison is strict: with Percent at 30, a roll of 29 passes and one of 30 does not.
    return Battle::Active->Random->NextPercent() < Percent;
}

DESCRIBE(UnitConditions::ChanceValue, UnitConditions::BattleWideCondition) {
    FIELD(Percent);
}

bool UnitConditions::ChanceValue::IsMet() {
    // The roll is drawn before Percent is computed. The order matters if the getter draws on the
    // same random source.
    const float roll = Battle::Active->Random->NextPercent();
    return roll < Percent->Get();
}

DESCRIBE(UnitConditions::Compare, IUnitCondition, IStaticCondition) {
    FIELD(Value);
    FIELD(Comparator);
}

bool UnitConditions::Compare::IsMet() {
    return Comparator.IsMet(Value->Get());
}

// The work is done in the form without a unit, because a Compare can also be asked as an
// IStaticCondition, where there is none.
bool UnitConditions::Compare::IsMet(Unit& unit) {
    return IsMet();
}

}
