#pragma once

#include "battle/units/unit/HeroStatType.h"
#include "battle/units/unit/IDisposable.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/math/Math.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <string_view>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class AnimationPlayer;
class AnimationSequence;
class BonusesContainer;
class HeroStats;
class ICritChanceBonus;
class IDamageBonus;
class IWeaponFindTarget;
class IWeaponSkin;
class Projectile;
class Unit;
class WeaponAim;
class WeaponAnimations;
class WeaponConfig;
class WeaponShootModifier;
class WeaponView;
struct ProjectileInitContext;
struct UnitActionContext;

/// Keeps the shots of a holder's weapons of one kind apart.
class WeaponFireDesyncGroup final : public virtual Object {
public:
    int WeaponsCount = 0;
    float LastShotTime = -Math::Infinity;  ///< Battle time.
};

/// One weapon of one unit. Updated every logic step, it aims and attacks by itself.
class Weapon : public IUpdatable, public IDisposable, public IProjectileWeapon {
public:
    Handle<WeaponView> View;  ///< None after removal, as is the aim.
    Ref<WeaponConfig> Config;
    Handle<game::Unit> Unit;  ///< May be none.
    Ref<WeaponAim> Aim;
    Ref<IWeaponSkin> Skin;
    bool IsHandsWeapon = false;
    Ref<WeaponFireDesyncGroup> FireDesyncGroup;
    Event<Projectile&, const ProjectileInitContext&> ProjectileInitActions;  ///< For every projectile or strike.
    Event<game::Unit&, const UnitActionContext&> OnLaunchProjectileAction;   ///< Once an attack, on the owner.
    Ref<HeroStats> BonusStats;  ///< Added to the hero's stats for this weapon alone.
    Ref<BonusesContainer> Bonuses;
    Ref<IWeaponFindTarget> FindTarget;
    Vector2 LastTargetPosition;
    float InstantReloadChance = 0.0f;  ///< Percent.

    Weapon(WeaponView& view, WeaponConfig& config, Handle<game::Unit> unit, bool handsWeapon);

    void Update(float time) override;
    void Dispose() override;

    Handle<game::Unit> GetUnit() const override { return Unit; }
    Handle<Transform> ViewTransform() const override;
    Ref<HeroStats> GetBonusStats() const override { return BonusStats; }
    Ref<WeaponConfig> GetConfig() const override { return Config; }
    Ref<IProjectileWeaponAnimations> ProjectileAnimations() const override;
    float GetRange() const override { return 0.0f; }
    float GetKnockback() const override { return 0.0f; }
    float GetCritMultiplier() const override { return 1.0f; }
    void FillDamageBonusesList(std::vector<Ref<IDamageBonus>>& buffer) const override;
    void FillCritChanceBonusesList(std::vector<Ref<ICritChanceBonus>>& buffer) const override;
    bool TryGetAttackPoint(Vector2& point) const override;
    bool IsRemoved() const override { return _isRemoved; }

    virtual WeaponAnimations& Animations() const = 0;
    virtual void StopAttack() {}
    /// For previews outside a battle. Detached effects go under the parent.
    virtual void PlayFakeAttackAnimation(Handle<Transform> parent);

    /// Hands the kind the hero's value plus this weapon's own bonus.
    void UpdateHeroStat(HeroStatType type, float heroValue);
    void AddInstantReloadChance(float percent) { InstantReloadChance += percent; }
    void AddShootModifier(const Ref<WeaponShootModifier>& modifier);
    void RemoveShootModifier(std::string_view id);
    void ApplySkin(const Ref<IWeaponSkin>& skin);
    /// Its holder calls this once. It destroys the view.
    void OnRemoved();

protected:
    /// A kind calls it first in its own Init.
    void Init();
    virtual void DoUpdateHeroStat(HeroStatType type, float value) {}

    bool IsGroupShotIntervalPassed(float fireTime) const;
    void RegisterGroupShot();

    /// The shoot index counts the weapon's attacks from 1.
    void ApplyShootStatBonuses(int shootIndex, const ProjectileInitContext& context);
    void ApplyShootProjectileOverrides(int shootIndex, const ProjectileInitContext& context);
    void ApplyShootInitActions(int shootIndex, Projectile& projectile, const ProjectileInitContext& context);

    Handle<AnimationPlayer> _animationPlayer;
    Ref<AnimationSequence> _attackAnimationSequence;

private:
    bool _isRemoved = false;
    OrderedMap<int, std::vector<Ref<WeaponShootModifier>>> _shotModifiersMap;  ///< By period.
    std::vector<int> _cachedModifierIndexes;
};

}
