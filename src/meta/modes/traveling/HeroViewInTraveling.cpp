/*
 * Stages the hero on the traveling road: it shows the equipped weapons, leans into the run, aims
 * and plays attacks that are only for show. SetEquipTo builds the weapon list, and a random weapon
 * is always picked one attack ahead. The owner can thus ask TimeForNextAttack how early to start,
 * and DoAttack then uses that very weapon. DoUpdate ticks the weapon behaviours, then the aims,
 * the flying shots and the lean. CompleteTraveling ends the run and destroys the shots still in
 * the air.
 */
#include "meta/modes/traveling/HeroViewInTraveling.h"

#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/projectiles/Projectile.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "battle/units/weapons/AttackAnimation.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemExtensions.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const engine::AnimatorId IsMoving("IsMoving");

/// The road has room for a weapon in each hand.
constexpr int32_t MaxShownWeapons = 2;
/// Degrees that the hero leans forward while it runs; its weapons lean three quarters as much.
constexpr float LeanAngle = -20.0f;
// At full lean the hero stands at -20 degrees and its weapons at -20 * 0.75 = -15.
constexpr float WeaponLeanShare = 0.75f;

/// A fake shot flies where it is put and hits nothing.
void StillPhysicsOf(SceneObject& object) {
    for (const Handle<engine::Collider>& collider : object.GetComponentsInChildren<engine::Collider>()) {
        collider->SetEnabled(false);
    }
    for (const Handle<engine::PhysicsBody>& body : object.GetComponentsInChildren<engine::PhysicsBody>()) {
        body->SetEnabled(false);
    }
}

}

DESCRIBE(HeroViewInTraveling, Component) {
    FIELD(HeroView).Optional();
    FIELD(HeroWeaponsHolder).Optional();
    FIELD(HeroAnimator).Optional();
    FIELD(ShootPoint).Optional();
    FIELD(ProjectileTime).Optional();
    FIELD(MeleeTime).Optional();
}

void HeroViewInTraveling::WhenCreated() {
    if (HeroAnimator) {
        HeroAnimator->SetBool(IsMoving, false);
    }
    if (HeroWeaponsHolder && HeroView && HeroView->AnimatorAnimations) {
        // Set before the equipment is applied below, so the holder already knows the transform to
        // follow when the weapons appear.
        HeroWeaponsHolder->SyncTransform = HeroView->AnimatorAnimations->GetTransform();
    }
    if (HasProfile()) {
        SetEquipTo(Profile().Heroes().Selected(), Profile().Equip().Items());
    }
}

void HeroViewInTraveling::SetEquipTo(const Ref<HeroItem>& hero, const std::vector<Ref<EquipmentItem>>& items) {
    EquipmentItemExtensions::ApplyTo(items, hero.Get(), HeroView.Get(), HeroWeaponsHolder.Get(), MaxShownWeapons,
                                     false);
    // Has to follow ApplyTo, since it reads the weapon views from the holder's children. The aims
    // and the next pick in turn rely on the list built here.
    CollectWeapons(hero, items);
    Behaviours = HeroWeaponsHolder ? HeroWeaponsHolder->GetComponentsInChildren<BattleBehaviourWithUpdate>()
                                   : std::vector<Handle<BattleBehaviourWithUpdate>>{};
    UpdateAims();
    PickNextWeapon();
}

/// Pairs each shown weapon view with the weapon it was built from, by the name of its template.
void HeroViewInTraveling::CollectWeapons(const Ref<HeroItem>& hero, const std::vector<Ref<EquipmentItem>>& items) {
    // Views from the previous equipment may be gone, so no old entry is kept.
    Weapons.clear();
    if (!HeroWeaponsHolder) {
        return;
    }
    std::vector<Ref<WeaponConfig>> configs;
    for (const Ref<EquipmentItem>& item : items) {
        if (item && item->Equipped()) {
            // Items that yield no weapon config are left out, so the list holds only real
            // candidates for a match.
            if (Ref<WeaponConfig> config = EquipmentItemExtensions::BuildWeapon(*item, hero.Get())) {
                configs.push_back(std::move(config));
            }
        }
    }
    for (Transform* child : HeroWeaponsHolder->GetTransform().Children()) {
        const Handle<WeaponView> view = child->GetSceneObject().GetComponent<WeaponView>();
        // Children that are switched off or carry no WeaponView are not shown weapons and must not
        // be picked for an attack.
        if (!view || !child->GetSceneObject().IsActiveSelf()) {
            continue;
        }
        // The match relies on the shown object bearing the same name as its template. Two weapons
        // with one template both get the first matching config.
        const auto built = std::ranges::find_if(configs, [&](const Ref<WeaponConfig>& config) {
            const Handle<WeaponView> original = EquipmentItemExtensions::ViewTemplate(*config);
            return original && original->GetSceneObject().Name() == child->GetSceneObject().Name();
        });
        // An unmatched view is kept with a null config; IsRanged is then false, so it attacks like
        // a melee weapon and fires no shot.
        Weapons.push_back({view, built != configs.end() ? *built : nullptr});
    }
}

void HeroViewInTraveling::StartTraveling() {
    IsTraveling = true;
    if (HeroAnimator) {
        HeroAnimator->SetBool(IsMoving, true);
    }
    RotateTowardsDirection();
}

void HeroViewInTraveling::CompleteTraveling() {
    IsTraveling = false;
    if (HeroAnimator) {
        HeroAnimator->SetBool(IsMoving, false);
    }
    for (const ProjectileData& projectile : Projectiles) {
        // A shot may already have been destroyed elsewhere, so its handle is tested first.
        if (projectile.Projectile) {
            Destroy(Handle<SceneItem>(&projectile.Projectile->GetSceneObject()));
        }
    }
    Projectiles.clear();
}

float HeroViewInTraveling::TimeForNextAttack() const {
    // Answers for the weapon DoAttack will use next: the flight time of a shot, or MeleeTime for
    // anything else, including no weapon at all.
    return NextWeapon && IsRanged(*NextWeapon) ? ProjectileTime : MeleeTime;
}

void HeroViewInTraveling::DoAttack() {
    // Copied before PickNextWeapon overwrites it. Picking first also means that a missing view,
    // which returns early below, still leaves a fresh choice for the next attack.
    const std::optional<ShownWeapon> weapon = NextWeapon;
    PickNextWeapon();
    if (!weapon || !weapon->View) {
        return;
    }
    if (weapon->View->AttackAnimation) {
        weapon->View->AttackAnimation->PlayFake();
    }
    if (IsRanged(*weapon)) {
        ShootAt(*weapon);
    }
}

void HeroViewInTraveling::DoUpdate(float deltaTime) {
    for (const Handle<BattleBehaviourWithUpdate>& behaviour : Behaviours) {
        // One that a battle behind the menu already ticks is left to it.
        if (behaviour && behaviour->IsActiveAndEnabled() && behaviour->Index() < 0) {
            behaviour->Update(deltaTime);
        }
    }
    // After the behaviours, so that the aim has the last word over any rotation they set in this
    // frame.
    UpdateAims();
    UpdateProjectiles(deltaTime);
    RotateTowardsDirection();
}

/// The hero leans into its run and straightens when it stops.
void HeroViewInTraveling::RotateTowardsDirection() {
    const float direction = IsTraveling ? 1.0f : 0.0f;
    // Set gives the target and Update moves Value towards it, so Value is read only after Update.
    HeroAngle.Set(LeanAngle * direction);
    HeroAngle.Update();
    // Follows the hero's current angle rather than its target, which keeps the weapons in step
    // with the body while it is still turning.
    HeroWeaponAngle.Set(WeaponLeanShare * HeroAngle.Value);
    HeroWeaponAngle.Update();
    HeroScale.Update();
    if (HeroView) {
        // The view root is tilted when there is one, otherwise the whole view.
        Transform& root = HeroView->ViewRoot ? *HeroView->ViewRoot : HeroView->GetTransform();
        root.SetLocalEulerAngles({0.0f, 0.0f, HeroAngle.Value});
        const Vector3 scale = root.LocalScale();
        // Only Y is animated; X and Z are written back as read, which preserves a mirrored or
        // resized root.
        root.SetLocalScale({scale.X, HeroScale.Value, scale.Z});
    }
    if (HeroWeaponsHolder) {
        HeroWeaponsHolder->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, HeroWeaponAngle.Value});
    }
}

void HeroViewInTraveling::PickNextWeapon() {
    // Cleared first, so that a hero without weapons has no next attack left over from earlier
    // equipment.
    NextWeapon.reset();
    if (!Weapons.empty()) {
        NextWeapon = CollectionExtensions::GetRandom(Weapons);
    }
}

/// Every ranged weapon that aims turns to the shoot point.
void HeroViewInTraveling::UpdateAims() {
    if (!ShootPoint) {
        return;
    }
    for (const ShownWeapon& weapon : Weapons) {
        // The order of the tests matters: IsRanged is false for a null config, which makes the
        // DisableAiming read after it valid.
        if (!weapon.View || !IsRanged(weapon) || weapon.Config->DisableAiming) {
            continue;
        }
        Transform& aim = weapon.View->AimTransform ? *weapon.View->AimTransform : weapon.View->GetTransform();
        const Vector3 way = ShootPoint->Position() - aim.Position();
        // The angle is measured from the positive X axis: a way of (1, 1) gives 45 degrees, and
        // (1, 0) gives 0.
        const float degrees = std::atan2(way.Y, way.X) * engine::Math::RadiansToDegrees;
        aim.SetRotation(engine::Quaternion::FromEuler({0.0f, 0.0f, degrees}));
    }
}

/// A shot from the weapon's attack point towards the shoot point, moved by the road in the stage's own units.
void HeroViewInTraveling::ShootAt(const ShownWeapon& weapon) {
    const Handle<Transform> scene = GetTransform().Parent();
    if (!ShootPoint || !scene) {
        return;
    }
    const Transform& from = weapon.View->AttackPoint ? *weapon.View->AttackPoint : weapon.View->GetTransform();
    const Vector3 start = from.Position();
    const Vector3 direction = (ShootPoint->Position() - start).Normalized();
    // The cast holds only because DoAttack calls this after IsRanged has confirmed the type; a new
    // caller must do the same.
    auto& ranged = static_cast<RangedWeaponConfig&>(*weapon.Config);
    const Handle<Projectile> projectile =
        ranged.CreateFakeProjectile({start.X, start.Y}, {direction.X, direction.Y}, scene);
    if (!projectile) {
        return;
    }
    // Colliders and bodies are switched off because UpdateProjectiles alone places the shot, and
    // physics would pull it off its line.
    StillPhysicsOf(projectile->GetSceneObject());
    // Both ends are stored in the parent's space, so the flight stays right if the parent moves
    // while the shot is in the air.
    const Vector3 localStart = scene->InverseTransformPoint(start);
    const Vector3 localEnd = scene->InverseTransformPoint(ShootPoint->Position());
    Projectiles.push_back({projectile, {localStart.X, localStart.Y}, {localEnd.X, localEnd.Y}, 0.0f});
}

void HeroViewInTraveling::UpdateProjectiles(float deltaTime) {
    for (ProjectileData& flight : Projectiles) {
        flight.Time += deltaTime;
        if (!flight.Projectile) {
            continue;
        }
        // With a ProjectileTime of 0.5, a shot 0.2 seconds old is 0.4 of the way along. A time of
        // 0 puts it at the end on its first update.
        const float share = ProjectileTime > 0.0f ? std::clamp(flight.Time / ProjectileTime, 0.0f, 1.0f) : 1.0f;
        flight.Projectile->GetTransform().SetLocalPosition2D(flight.StartPosition +
                                                             (flight.EndPosition - flight.StartPosition) * share);
        if (flight.Time >= ProjectileTime) {
            // The entry stays in the list for now, as erasing here would break the loop; the pass
            // below removes it by the same time test.
            Destroy(Handle<SceneItem>(&flight.Projectile->GetSceneObject()));
        }
    }
    std::erase_if(Projectiles, [&](const ProjectileData& flight) { return flight.Time >= ProjectileTime; });
}

bool HeroViewInTraveling::IsRanged(const ShownWeapon& weapon) {
    // The null test comes first, because weapons without a matching config are kept in the list.
    return weapon.Config && Is<RangedWeaponConfig>(weapon.Config.Get());
}

}
