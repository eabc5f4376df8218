/*
 * Turns method calls, exposed through reflection, into events that listeners can subscribe to. The
 * start of an attack and both damage calls are raised directly, while DoAttack and EndAttack go
 * through BattleExtensions::InvokeInBattle.
 */
#include "battle/units/weapons/WeaponAnimationEvents.h"

#include "battle/runtime/core/BattleExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(WeaponAnimationEvents, Component) {
    METHOD(StartAttack);
    METHOD(EndAttack);
    METHOD(DoAttack);
    METHOD(StartDamage);
    METHOD(StopDamage);
}

void WeaponAnimationEvents::StartAttack() {
    OnStartAttackEvent();
}

void WeaponAnimationEvents::EndAttack() {
    BattleExtensions::InvokeInBattle(OnEndAttackEvent);
}

void WeaponAnimationEvents::DoAttack() {
    BattleExtensions::InvokeInBattle(OnDoAttackEvent);
}

void WeaponAnimationEvents::StartDamage() {
    OnStartDamageEvent();
}

void WeaponAnimationEvents::StopDamage() {
    OnStopDamageEvent();
}

}
