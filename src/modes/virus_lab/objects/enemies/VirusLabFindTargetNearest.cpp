/*
 * Gives a weapon its target by asking the battle's shared WeaponTargets instead of searching by
 * itself. Create makes a copy for each weapon and registers it there, GetTargets fetches the
 * choice made for that copy, and OnRemoved unregisters it. CanTarget supplies the wall test, which
 * casts a ray from the weapon's owner to the unit.
 */
#include "modes/virus_lab/objects/enemies/VirusLabFindTargetNearest.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/PassableWall.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/values/FloatValue.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabFindTargetNearest, IWeaponFindTargetCreatorRanged) {
    FIELD(AimThroughWalls);
}

const std::vector<IWeaponFindTarget::Target>& VirusLabFindTargetNearest::GetTargets(bool) {
    // The list is a member used again by each call, so the returned reference shows the newest
    // result only. It holds one target at most, and is empty without a battle or a target.
    Result.clear();
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    if (!world || !world->WeaponTargets) {
        return Result;
    }
    const Handle<Unit> target = world->WeaponTargets->GetTarget(*this);
    if (target && target->Transform) {
        Result.push_back({target, target->Transform->TargetPosition, Vector2::Zero});
    }
    return Result;
}

void VirusLabFindTargetNearest::OnRemoved() {
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    if (world && world->WeaponTargets) {
        world->WeaponTargets->Unregister(*this);
    }
}

Ref<IWeaponFindTarget> VirusLabFindTargetNearest::Create(IProjectileWeapon& weapon, FloatValue& range) {
    const Ref<VirusLabFindTargetNearest> copy = New<VirusLabFindTargetNearest>();
    // The described object serves as a template: its setting is copied, while the weapon and the
    // hit buffer belong to the copy.
    copy->AimThroughWalls = AimThroughWalls;
    copy->Weapon = &weapon;
    copy->HitResults.reserve(HitBufferSize);
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    if (world && world->WeaponTargets) {
        world->WeaponTargets->Register(*copy, weapon);
        world->WeaponTargets->ReachAtLeast(range.Value());
        // The range is passed on once now and again at each change, so WeaponTargets also learns
        // of a range that grows later.
        range.OnChanged.Add(world->WeaponTargets, &VirusLabWeaponTargets::ReachAtLeast);
    }
    return copy;
}

Vector2 VirusLabFindTargetNearest::OwnerPosition() const {
    const Handle<Unit> owner = Weapon ? Weapon->GetUnit() : nullptr;
    return owner && owner->Transform ? owner->Transform->Position : Vector2::Zero;
}

bool VirusLabFindTargetNearest::CanTarget(Unit& unit) {
    const bool skipWalls = Battle::Active && Battle::Active->SkipWeaponWallCheck;
    // The ray is cast only if neither flag lets the weapon ignore walls.
    return AimThroughWalls || skipWalls || !HasWall(unit);
}

bool VirusLabFindTargetNearest::HasWall(Unit& unit) {
    // With no transform or battle configuration there is nothing to test, and the unit counts as
    // not hidden.
    if (!unit.Transform || !Battle::Config) {
        return false;
    }
    const Vector2 from = OwnerPosition();
    const Vector2 way = unit.Transform->Position - from;
    HitResults.clear();
    const LayerMask walls = LayerMask::Only(Battle::Config->Layers.Environment);
    // The ray ends at the unit, so walls behind it do not count: from (0, 0) to (3, 4) it is 5
    // long, and a wall 6 away is not hit.
    const int count = Physics::Raycast(from, way, way.Magnitude(), walls, HitResults);
    // The second bound keeps the index within the buffer size should the count be larger.
    for (int i = 0; i < count && i < HitBufferSize; ++i) {
        const Handle<Collider>& collider = HitResults[static_cast<size_t>(i)].Collider;
        // Triggers and colliders that belong to a PassableWall do not block the shot, so the loop
        // goes on to the next hit instead of judging by the first.
        if (collider && !collider->IsTrigger() && !collider->GetComponentInParent<PassableWall>()) {
            return true;
        }
    }
    return false;
}

}
