#pragma once

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/unit/DamageType.h"
#include "core/assets/RootRefConfigAsset.h"
#include "core/pools/PooledMemory.h"

namespace game {

class IValueGetter;
class ReturnToSceneObjectPoolWithDelay;
class Unit;

namespace UnitActions {

/// Rolls with the stats of the battle's hero, whoever deals the hit: the critical multiplier, or 0.
float RollCrit();

/// A hit from the context's owner, with the owner's damage bonuses. An enemy whose attacks are locked deals none.
class Damage final : public IUnitAction, public PooledMemory<Damage> {
public:
    game::DamageType DamageType = game::DamageType::None;
    Ref<IValueGetter> Value;
    bool IgnoreDefence = false;
    bool UseIgnoreDamageAfterHit = false;
    bool CheckCrit = true;
    std::string StatisticsName;  ///< Empty: the context's.
    RootRefConfigAsset Root;     ///< Credited with the damage.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// The unit hurts itself by a share of its maximum health.
class DamageByUnitHealthPercent final : public IUnitAction {
public:
    Ref<IValueGetter> Percent;
    game::DamageType DamageType = game::DamageType::None;
    bool IgnoreDefence = false;
    bool Silent = false;
    bool ApplyAchievement = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// A hit for all the health that the unit has. Whatever weakens hits can still save it.
class Kill final : public IUnitAction {
public:
    Handle<ReturnToSceneObjectPoolWithDelay> KillFx;  ///< Optional.
    bool ShowDamageFx = false;
    bool IgnoreLockInstantKill = false;
    RootRefConfigAsset Root;  ///< Credited with the damage.

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
