#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class FloatValue;
class IProjectileWeapon;
class Unit;

/// Tells one weapon where its next attack goes.
class IWeaponFindTarget : public virtual Object {
public:
    /// A unit, or a bare point.
    struct Target {
        Handle<game::Unit> Unit;
        Vector2 Point;
        Vector2 RandomOffset;
    };

    virtual void StartAttack() {}
    /// Best first. The list is the finder's own and is refilled by the next call: copy what must last.
    virtual const std::vector<Target>& GetTargets(bool ignoreRange) = 0;
    virtual void OnRemoved() {}
};

/// A finder as configuration: each weapon gets a copy of its own, bound to it and to its range.
class IWeaponFindTargetCreator : public virtual Object {
public:
    virtual Ref<IWeaponFindTarget> Create(IProjectileWeapon& weapon, FloatValue& range) = 0;
};

/// A finder that suits ranged weapons.
class IWeaponFindTargetCreatorRanged : public virtual IWeaponFindTargetCreator {};

/// A finder that suits melee weapons.
class IWeaponFindTargetCreatorMelee : public virtual IWeaponFindTargetCreator {};

}
