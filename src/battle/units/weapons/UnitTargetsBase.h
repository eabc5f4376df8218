#pragma once

#include "battle/units/unit/MonoUnitsTrigger.h"
#include "battle/units/weapons/IWeaponFindTarget.h"
#include "engine/physics/Physics.h"

namespace game {

class CirlceUnitsTrigger;
class IUnitCondition;

/// The base of the finders that pick units. A trigger circle tells it which are in range; it orders them by their
/// distance to their own targets, and only when that set has changed.
class UnitTargetsBase : public MonoUnitsTrigger::IHandler, public IWeaponFindTarget {
public:
    Ref<IUnitCondition> Filter;  ///< Optional; asked once, when a unit enters.
    bool AimThroughWalls = false;
    Handle<IProjectileWeapon> Weapon;
    std::vector<Handle<Unit>> Targets;
    Handle<CirlceUnitsTrigger> UnitsTrigger;

    void TriggerEnter(Unit& unit) override;
    void TriggerExit(Unit* unit) override;

protected:
    /// Gives a fresh copy its weapon, and a circle of that name on the parent, as wide as the range is or gets.
    void Bind(IProjectileWeapon& weapon, FloatValue& range, std::string name, Transform& parent);
    void InitTargets(CirlceUnitsTrigger& trigger);
    Vector2 OwnerPosition() const;

    /// Replaces the result with the best units that can be seen from the point. A single one stays the choice until
    /// it leaves or another enters, and is chosen even if all are behind walls.
    void FillTargets(Vector2 from, std::vector<Target>& result, int maxCount);

    std::vector<Target> _result;

private:
    void SortTargets();
    void FillSingleTarget(Vector2 from, std::vector<Target>& result);
    void ChooseSingleTarget(Vector2 from);
    bool IsHidden(const Unit& unit, Vector2 from);
    bool HasWall(const Unit& unit, Vector2 from);

    std::vector<CastHit> _hitResults;
    bool _isDirty = false;
    bool _isDirtyTarget = false;
};

}
