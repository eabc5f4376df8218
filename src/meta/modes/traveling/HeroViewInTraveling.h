#pragma once

#include "engine/math/Vector2.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/animation/FloatDampedValue.h"

#include <optional>
#include <vector>

namespace engine {
class Animator;
class Transform;
}

namespace game {

class BattleBehaviourWithUpdate;
class EquipmentItem;
class HeroItem;
class HeroView;
class HeroWeaponsHolder;
class Projectile;
class WeaponConfig;
class WeaponView;

/// The player's hero on the traveling road, in its gear: it runs leaning forward and strikes each enemy with a weapon
/// picked at random, timed so that the blow lands as the enemy reaches the kill point.
class HeroViewInTraveling final : public BehaviourWithPlayerProfile {
public:
    /// A fake shot on its way from the weapon to the shoot point.
    struct ProjectileData {
        Handle<game::Projectile> Projectile;
        Vector2 StartPosition;
        Vector2 EndPosition;
        float Time = 0.0f;
    };

    /// A shown weapon with the configuration that it was built from.
    struct ShownWeapon {
        Handle<WeaponView> View;
        Ref<WeaponConfig> Config;
    };

    Handle<game::HeroView> HeroView;
    Handle<game::HeroWeaponsHolder> HeroWeaponsHolder;
    Handle<engine::Animator> HeroAnimator;
    Handle<Transform> ShootPoint;  ///< Where the blows land: the kill point of the enemies, at chest height.
    float ProjectileTime = 0.1f;   ///< Seconds of a shot's flight.
    float MeleeTime = 0.3f;        ///< Seconds of a swing.
    FloatDampedValue HeroAngle{0.0f, 0.2f, 1e6f};
    FloatDampedValue HeroScale{1.0f, 0.2f, 1e6f};
    FloatDampedValue HeroWeaponAngle{0.0f, 0.25f, 1e6f};
    std::vector<Handle<BattleBehaviourWithUpdate>> Behaviours;
    std::vector<ProjectileData> Projectiles;
    std::vector<ShownWeapon> Weapons;
    bool IsTraveling = false;
    std::optional<ShownWeapon> NextWeapon;

    void StartTraveling();
    void CompleteTraveling();
    void DoUpdate(float deltaTime);
    /// Seconds from the start of the next attack to its blow.
    float TimeForNextAttack() const;
    void DoAttack();
    void RotateTowardsDirection();
    /// Dresses the figure as the hero in the items, with at most two weapons, and aims them at the shoot point.
    void SetEquipTo(const Ref<HeroItem>& hero, const std::vector<Ref<EquipmentItem>>& items);

private:
    void WhenCreated() override;
    void CollectWeapons(const Ref<HeroItem>& hero, const std::vector<Ref<EquipmentItem>>& items);
    void PickNextWeapon();
    void UpdateAims();
    void UpdateProjectiles(float deltaTime);
    void ShootAt(const ShownWeapon& weapon);
    static bool IsRanged(const ShownWeapon& weapon);
};

}
