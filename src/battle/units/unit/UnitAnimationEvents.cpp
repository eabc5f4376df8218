/*
 * Receives calls from animation clips, through the methods described here, and passes them on as
 * events that other code can subscribe to.
 */
#include "battle/units/unit/UnitAnimationEvents.h"

#include "battle/runtime/core/BattleExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitAnimationEvents, Component) {
    METHOD(DoCharge);
    METHOD(StartFinishingCharge);
    METHOD(FinishCharge);
}

void UnitAnimationEvents::WhenCreated() {
    Animator = GetComponent<engine::Animator>();
    if (!Animator) {
        Log::Error("Animation events without Animator!");
        return;
    }
    Animator->UpdateMode = AnimatorUpdate::FixedStep;
}

void UnitAnimationEvents::DoCharge() {
    BattleExtensions::InvokeInBattle(OnDoCharge);
}

// Needs the animator found in WhenCreated. If its current state is 0.4 seconds long, subscribers
// get 0.4.
void UnitAnimationEvents::StartFinishingCharge() {
    OnStartFinishingCharge(Animator->CurrentState().Length);
}

void UnitAnimationEvents::FinishCharge() {
    BattleExtensions::InvokeInBattle(OnFinishCharge);
}

}
