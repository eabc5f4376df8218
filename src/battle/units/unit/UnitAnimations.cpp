/*
 * Connects unit components to the animator of the unit's view. Walking is polled: each Update
 * copies the state of the move into an animator flag. A charge goes both ways: StartCharge and
 * StopCharge store callbacks, subscribe to the clip events and switch a flag; the events then
 * arrive in the handlers, which unsubscribe and call what was stored.
 */
#include "battle/units/unit/UnitAnimations.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitAnimationEvents.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

const AnimatorId IsMoving("IsMoving");
const AnimatorId IsCharging("IsCharging");

/// Forgets the callback before calling it, so that it may ask for the next charge.
template <class... Args>
void CallOnce(std::function<void(Args...)>& stored, Args... args) {
    if (const auto callback = std::exchange(stored, {})) {
        callback(args...);
    }
}

}

DESCRIBE(BaseAnimations::Creator, IUnitComponentCreator) {}

Ref<IUpdatable> BaseAnimations::Creator::Create(game::Unit& unit) {
    return New<BaseAnimations>(unit);
}

const TypeInfo* BaseAnimations::Creator::GetComponentType() const {
    return &TypeOf<BaseAnimations>();
}

// The view is looked up once, here, so the unit must already have its Transform.
BaseAnimations::BaseAnimations(game::Unit& unit) : Unit(unit), View(unit.Transform->View) {}

Handle<Animator> BaseAnimations::Animator() const {
    return View && View->AnimatorAnimations ? View->AnimatorAnimations->Animator : nullptr;
}

DESCRIBE(HeroAnimations::Creator, IUnitComponentCreator) {}

Ref<IUpdatable> HeroAnimations::Creator::Create(game::Unit& unit) {
    return New<HeroAnimations>(unit);
}

const TypeInfo* HeroAnimations::Creator::GetComponentType() const {
    return &TypeOf<HeroAnimations>();
}

void HeroAnimations::Update(float time) {
    // Without an animator nothing is done, and the unit's Move is not read.
    if (const auto animator = Animator()) {
        animator->SetBool(IsMoving, Unit->Move->IsMoving());
    }
}

DESCRIBE(ChargerAnimations::Creator, IUnitComponentCreator) {}

Ref<IUpdatable> ChargerAnimations::Creator::Create(game::Unit& unit) {
    return New<ChargerAnimations>(unit);
}

const TypeInfo* ChargerAnimations::Creator::GetComponentType() const {
    return &TypeOf<ChargerAnimations>();
}

Handle<UnitAnimationEvents> ChargerAnimations::AnimationEvents() const {
    return View->AnimationEvents;
}

// Needs a view that has both animation events and an animator. The callback and the subscription
// are in place before the flag changes, so the clip's event finds them ready.
void ChargerAnimations::StartCharge(Callback onDoCharge) {
    _onDoChargeCallback = std::move(onDoCharge);
    AnimationEvents()->OnDoCharge.Add(this, &ChargerAnimations::HandleDoCharge);
    Animator()->SetBool(IsCharging, true);
}

void ChargerAnimations::StopCharge(std::function<void(float)> onStartFinishCharge, Callback onFinishCharge) {
    _onStartFinishChargeCallback = std::move(onStartFinishCharge);
    _onFinishChargeCallback = std::move(onFinishCharge);
    AnimationEvents()->OnStartFinishingCharge.Add(this, &ChargerAnimations::HandleStartFinishingCharge);
    AnimationEvents()->OnFinishCharge.Add(this, &ChargerAnimations::HandleFinishCharge);
    Animator()->SetBool(IsCharging, false);
}

// After this, a handler that is still subscribed finds its callback empty and calls nothing.
void ChargerAnimations::Dispose() {
    _onDoChargeCallback = {};
    _onStartFinishChargeCallback = {};
    _onFinishChargeCallback = {};
}

void ChargerAnimations::HandleDoCharge() {
    // Unsubscribes first: the callback may call StartCharge, and removing afterwards would take
    // away the subscription that the new charge had just added.
    AnimationEvents()->OnDoCharge.Remove(this, &ChargerAnimations::HandleDoCharge);
    CallOnce(_onDoChargeCallback);
}

void ChargerAnimations::HandleStartFinishingCharge(float duration) {
    AnimationEvents()->OnStartFinishingCharge.Remove(this, &ChargerAnimations::HandleStartFinishingCharge);
    CallOnce(_onStartFinishChargeCallback, duration);
}

void ChargerAnimations::HandleFinishCharge() {
    AnimationEvents()->OnFinishCharge.Remove(this, &ChargerAnimations::HandleFinishCharge);
    CallOnce(_onFinishChargeCallback);
}

}
