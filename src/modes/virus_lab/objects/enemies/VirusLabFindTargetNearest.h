#pragma once

#include "battle/units/weapons/IWeaponFindTarget.h"
#include "engine/physics/Physics.h"

#include <vector>

namespace game {

class IProjectileWeapon;
class Unit;

/// The target finder of the lab's ranged weapons: each weapon's copy joins the world's shared targeting, which
/// spreads the hero's weapons over the enemies in range. The configured object is a template; Create copies it.
class VirusLabFindTargetNearest final : public IWeaponFindTarget, public IWeaponFindTargetCreatorRanged {
public:
    static constexpr int HitBufferSize = 10;

    bool AimThroughWalls = false;
    Handle<IProjectileWeapon> Weapon;
    std::vector<Target> Result;
    std::vector<engine::CastHit> HitResults;

    const std::vector<Target>& GetTargets(bool ignoreRange) override;
    void OnRemoved() override;
    Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) override;

    Vector2 OwnerPosition() const;
    bool CanTarget(Unit& unit);
    bool HasWall(Unit& unit);
};

}
