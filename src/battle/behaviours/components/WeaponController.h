#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/math/Vector2.h"

#include <string>

namespace game {

class IUnitCondition;
class Weapon;
class WeaponAnimations;
class WeaponConfig;

/// Holds a unit's weapon and ticks it.
class WeaponController final : public IUpdatable {
public:
    /// Arms a unit from a weapon configuration.
    class Creator final : public IUnitComponentCreator {
    public:
        Ref<WeaponConfig> Weapon;
        std::string AttachPoint;  ///< A descendant of the unit's body; empty: the body.
        Vector2 LocalPostion;
        Ref<IUnitCondition> StopAttackCondition;  ///< Optional.
        bool ApplyHeroInitActions = false;        ///< The weapon gets the hero's weapon effects.

        Ref<IUpdatable> Create(game::Unit& unit) override;
        const TypeInfo* GetComponentType() const override;
    };

    Ref<game::Weapon> Weapon;
    Handle<game::Unit> Unit;
    Ref<IUnitCondition> StopAttackCondition;  ///< While it holds, the weapon rests. May be none.

    void Update(float time) override;

    bool HasTarget() const;
    Vector2 DirectionToTarget() const;
    game::WeaponAnimations& WeaponAnimations() const;
    /// Puts a new weapon in the place of the current one.
    void OverrideWeapon(WeaponConfig& config);
};

}
