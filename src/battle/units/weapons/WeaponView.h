#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class AttackAnimation;
class IUnitAction;
class Weapon;
class WeaponAttackFx;
class WeaponRangeView;

/// The root of a weapon's visuals. It works without a weapon too, as in menus. Every reference is optional.
class WeaponView : public Component {
public:
    std::vector<Handle<Transform>> ScaleInBattle;  ///< Multiplied by the hero's weapon scale.
    Handle<game::AttackAnimation> AttackAnimation;
    Handle<Transform> AttackPoint;  ///< Where projectiles start.
    Handle<WeaponAttackFx> AttackFxTemplate;
    Handle<Transform> AimTransform;    ///< What turns to the target; by default the view itself.
    Handle<IUnitAction> ChangeAction;  ///< The hero action that has changed this view, if one has.
    Handle<game::Weapon> Weapon;
    Handle<WeaponRangeView> RangeView;

    void AttachWeapon(Handle<game::Weapon> weapon) { Weapon = weapon; }
    void AttachRangeView(Handle<WeaponRangeView> view) { RangeView = view; }
};

}
