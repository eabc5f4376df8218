#pragma once

#include "engine/scene/Component.h"

namespace game {

class Weapon;
class WeaponAnimationEvents;

/// Plays one attack on a weapon's view, and tells Events of its moments.
class AttackAnimation : public Component {
public:
    Handle<WeaponAnimationEvents> Events;  ///< Optional.
    Handle<game::Weapon> Weapon;
    float MaxAttackAnimationLength = 0.0f;  ///< Seconds; 0 means no limit.

    virtual void Play() = 0;

    /// For previews outside a battle.
    virtual void PlayFake() { Play(); }

    virtual void SetWeapon(Handle<game::Weapon> weapon) { Weapon = weapon; }
    virtual void SetRange(float range) {}
    virtual void SetArcAngle(float angle) {}
    virtual void SetMaxAttackAnimationLength(float length) { MaxAttackAnimationLength = length; }
    virtual void SetInterrupted() {}
};

}
