#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// Receives the moments of an attack from a clip or an AttackAnimation, and hands them to the weapon.
class WeaponAnimationEvents final : public Component {
public:
    Event<> OnStartAttackEvent;
    Event<> OnEndAttackEvent;
    Event<> OnDoAttackEvent;  ///< A ranged weapon launches its projectiles.
    Event<> OnStartDamageEvent;
    Event<> OnStopDamageEvent;

    void StartAttack();
    void EndAttack();
    void DoAttack();
    void StartDamage();
    void StopDamage();
};

}
