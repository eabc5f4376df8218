/*
 * Tests what kind of unit it is given: hero, enemy, enemy class, configuration, flyer or ghost.
 * Each IsMet only asks the unit or the active battle.
 */
#include "battle/behaviours/vocabulary/conditions/KindConditions.h"

#include "battle/behaviours/vocabulary/EnemyClassCheck.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitConditions::Hero, IUnitCondition) {}

// Outside a battle the answer is false. A unit counts if it is the battle's Hero or is found in
// its Heroes list, so either one is enough.
bool UnitConditions::Hero::IsMet(Unit& unit) {
    return Battle::Active &&
           (Battle::Active->Hero == &unit || CollectionExtensions::Contains(Battle::Active->Heroes, &unit));
}

DESCRIBE(UnitConditions::Enemy, IUnitCondition) {}

bool UnitConditions::Enemy::IsMet(Unit& unit) {
    return unit.IsEnemy;
}

DESCRIBE(UnitConditions::EnemyType, IUnitCondition) {
    FIELD(Type);
}

bool UnitConditions::EnemyType::IsMet(Unit& unit) {
    return IsOfEnemyClass(&unit, Type);
}

DESCRIBE(UnitConditions::ByConfig, IUnitCondition) {
    FIELD(Config);
}

// Without the first test, a unit with no configuration would match a Config that resolves to null.
bool UnitConditions::ByConfig::IsMet(Unit& unit) {
    return unit.Config && unit.Config == Config.Get();
}

DESCRIBE(UnitConditions::Flying, IUnitCondition) {}

bool UnitConditions::Flying::IsMet(Unit& unit) {
    return unit.IsFlying();
}

DESCRIBE(UnitConditions::Ghost, IUnitCondition) {}

bool UnitConditions::Ghost::IsMet(Unit& unit) {
    return unit.IsGhost();
}

}
