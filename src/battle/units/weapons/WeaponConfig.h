#pragma once

#include "battle/runtime/core/Rarity.h"
#include "battle/units/unit/DamageType.h"
#include "battle/units/weapons/IProjectileWeapon.h"
#include "battle/units/weapons/WeaponType.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Asset.h"

#include <string>

namespace engine {
class Sprite;
class Transform;
}

namespace game {

class EvaluationContext;
class HeroStats;
class IUnitAction;
class IValueGetter;
class Unit;
class Weapon;

/// A kind of weapon. The meta-game clones and edits these for each item of equipment.
/// Every reference is optional, except a value whose switch is on.
class WeaponConfig : public Asset, public IProjectileWeaponConfig {
public:
    Ref<Sprite> Icon;
    std::string Caption;
    game::WeaponType WeaponType = game::WeaponType::HeroWeapon;
    bool UseCustomPosition = false;  ///< It sits at CustomPosition and takes none of the hero's slots.
    Vector2 CustomPosition;
    bool DisableAiming = false;
    bool DisableCriticalDamage = false;
    float Knockback = 0.0f;
    bool UseUnitContext = false;     ///< Shots evaluate in the owner's context instead of Context.
    Ref<EvaluationContext> Context;  ///< Its own variables; made by the constructor, not data.
    Ref<IUnitAction> OnAddAction;
    Ref<IUnitAction> OnRemoveAction;
    bool NoAim = false;
    bool NoRotateToFacingDirection = false;
    float FireFirstTime = 0.0f;  ///< Seconds that the fire timer starts with.
    Ref<IValueGetter> Firerate;  ///< Seconds between two attacks.
    float FireDesync = 0.0f;     ///< The share of the fire time over which a hero's weapons of this kind spread out.
    Ref<IValueGetter> ClipSize;  ///< There is a clip only when ReloadTime is set too.
    Ref<IValueGetter> ReloadTime;
    game::DamageType DamageType = game::DamageType::None;
    bool UseAdvancedDamage = false;
    float Damage = 100.0f;             ///< Percent of the hero's Attack, even for an enemy's weapon.
    Ref<IValueGetter> DamageAdvanced;  ///< 100 by default.
    bool UseAdvancedRange = false;
    float Range = 0.0f;
    Ref<IValueGetter> RangeAdvanced;       ///< 0 by default.
    Rarity WeaponRarity = Rarity::Common;  ///< Set by code, as is the next one.
    Ref<IValueGetter> CustomDamage;        ///< Overrides every other damage setting.

    WeaponConfig();

    float GetRange() const override;
    float GetKnockback() const override { return Knockback; }
    float GetDamage() const override { return GetDamage(nullptr); }
    game::DamageType GetDamageType() const override { return DamageType; }
    /// Without stats: those of the battle's hero, or else of the configured hero.
    float GetDamage(const HeroStats* stats) const;
    float GetFirerate() const;
    float RawKnockback() const { return Knockback; }

    /// Instantiates the view under the parent. The unit may be none. Only a hands weapon takes the Firerate stat.
    virtual Ref<Weapon> CreateWeapon(Transform& parent, Handle<Unit> unit, bool handsWeapon) = 0;
};

}
