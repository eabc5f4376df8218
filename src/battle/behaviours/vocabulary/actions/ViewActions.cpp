/*
 * Forwards one setting each to a part of the unit: its highlight, its animator or its behaviour
 * tree. Where the animator or the tree is absent, the action does nothing.
 */
#include "battle/behaviours/vocabulary/actions/ViewActions.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/projectiles/IUnitHighlight.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/behaviour_tree/BehaviourTree.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::Blink, IUnitAction) {
    FIELD(Restart);
}

void UnitActions::Blink::Apply(Unit& unit, const UnitActionContext& context) {
    unit.Highlight->Blink(Restart);
}

DESCRIBE(UnitActions::AnimatorTrigger, IUnitAction) {
    FIELD(Trigger);
}

void UnitActions::AnimatorTrigger::Apply(Unit& unit, const UnitActionContext& context) {
    const Handle<UnitView> view = unit.Transform->View;
    // Any link from the view to the animator may be missing, so the chain is tested from the
    // outside in before it is followed.
    if (view && view->AnimatorAnimations && view->AnimatorAnimations->Animator) {
        view->AnimatorAnimations->Animator->SetTrigger(AnimatorId(Trigger));
    }
}

DESCRIBE(UnitActions::PauseBehaviourTree, IUnitAction) {
    FIELD(Pause);
}

// With Pause left at its default of false, the action resumes the tree.
void UnitActions::PauseBehaviourTree::Apply(Unit& unit, const UnitActionContext& context) {
    if (const Handle<BehaviourTreeOwner> tree = unit.Transform->BehaviourTreeOwner) {
        tree->SetPaused(Pause);
    }
}

}
