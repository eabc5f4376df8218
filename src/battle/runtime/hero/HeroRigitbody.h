#pragma once

#include "battle/runtime/hero/IHeroRigitbodyHolder.h"
#include "battle/units/UnitRigidbody.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeInfo.h"
#include "presentation/animation/FloatDampedValue.h"

namespace game {

class DropCollector;
class HeroHealthUI;
class HeroWeaponsHolder;
class UltimateUI;

/// A hero's body, which carries its weapons, its drop collector and its bars. As a unit component it runs the weapons.
class HeroRigitbody final : public UnitRigidbody, public IUpdatable {
public:
    using Holder = IHeroRigitbodyHolder;

    /// Lets a trigger relay tell only of the colliders on a hero's body.
    class IsHero final : public OnTriggerEnterExit2DDelegate::ICondition {
    public:
        bool IsMet(engine::Collider& other) override;
    };

    Handle<HeroHealthUI> UI;  ///< Optional, as is the next.
    Handle<game::UltimateUI> UltimateUI;
    FloatDampedValue WeaponAngle{0.0f, 0.25f, Math::Infinity};  ///< The tilt of the weapons, in degrees.
    Handle<HeroWeaponsHolder> Weapons;
    Handle<game::DropCollector> DropCollector;

    void Update(float time) override;

protected:
    void WhenStarted() override;

private:
    void TiltWeapons();
    void HideBarsBehindMenus();
};

}
