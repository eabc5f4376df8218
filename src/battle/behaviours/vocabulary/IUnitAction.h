#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>

namespace game {

class Unit;
class WeaponConfig;

/// On whose behalf an action runs. Mostly just the owner: `action->Apply(target, {owner})`.
struct UnitActionContext {
    Handle<Unit> Owner;                    ///< Deals its damage and owns what it spawns. May be none.
    Ref<game::WeaponConfig> WeaponConfig;  ///< Credited in the statistics. May be none.
    std::string StatisticsName;            ///< Counts the damage of actions that have no name of their own.
};

/// Something done to a unit. Actions are configuration, shared by every use: they keep no state of a use.
class IUnitAction : public virtual Object {
public:
    virtual void Apply(Unit& unit, const UnitActionContext& context) = 0;
};

/// Marks the hero actions that may stand in a list of weapon bonuses.
class IWeaponBonusAction : public virtual IUnitAction {};

}
