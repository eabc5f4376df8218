#pragma once

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/spawning/EnemyClass.h"
#include "battle/units/UnitConfigRef.h"

namespace game {

class Unit;

namespace UnitConditions {

/// The unit is one of the battle's heroes.
class Hero final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

/// The unit is on the enemies' side.
class Enemy final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

/// The unit's configuration is an enemy's of this class.
class EnemyType final : public IUnitCondition {
public:
    EnemyClass Type = EnemyClass::Basic;

    bool IsMet(Unit& unit) override;
};

/// The unit was made from this configuration.
class ByConfig final : public IUnitCondition {
public:
    UnitConfigRef Config;

    bool IsMet(Unit& unit) override;
};

/// The unit flies.
class Flying final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

/// The unit is a ghost.
class Ghost final : public IUnitCondition {
public:
    bool IsMet(Unit& unit) override;
};

}

}
