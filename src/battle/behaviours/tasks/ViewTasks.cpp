/*
 * Actions that show something at the unit: a state of its animator or a separate effect object.
 * PlayUnitAnimation starts the state and ends at once, unless it is timed and told to wait; then
 * it hands a wait to Run, and the routine base ends the task. PlayUnitFx creates its object and
 * keeps no hold on it.
 */
#include "battle/behaviours/tasks/ViewTasks.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "core/routines/Wait.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE_ENUM(Tasks::Actions::PlayUnitAnimation::AnimationType, Loop, Once);

DESCRIBE(Tasks::Actions::PlayUnitAnimation, ActionTask) {
    FIELD(AnimationId);
    FIELD(Layer);
    FIELD(FadeDuration);
    FIELD(Type);
    FIELD(Time);
    FIELD(WaitForCompletion);
}

DESCRIBE(Tasks::Actions::PlayUnitFx, ActionTask) {
    FIELD(FxTemplate);
    FIELD(Size);
}

namespace Tasks::Actions {

std::string PlayUnitAnimation::NodeText() const {
    std::string text = Format("Play animation {0}", AnimationId.ToString());
    if (Type == AnimationType::Once) {
        text += Format(" for {0} sec", Time.ToString()) + (WaitForCompletion ? " and wait" : "");
    }
    return text;
}

// Null if the view, its AnimatorAnimations or the animator is missing. OnInit uses this as its
// test, and each run searches anew.
Handle<Animator> PlayUnitAnimation::FindAnimator() const {
    const Handle<game::UnitView> view = UnitView();
    return view && view->AnimatorAnimations ? view->AnimatorAnimations->Animator : nullptr;
}

std::string PlayUnitAnimation::OnInit() {
    if (!FindAnimator()) {
        return "Play unit animation without animator";
    }
    return Get(AnimationId).empty() ? "Play unit animation with empty animation id" : "";
}

void PlayUnitAnimation::OnExecute() {
    Animator& animator = *FindAnimator();
    const std::string& state = Get(AnimationId);
    if (FadeDuration > 0.0f) {
        animator.CrossFade(state, FadeDuration, Layer);
    } else {
        animator.Play(state, Layer);
    }

    // The test for a positive Time also keeps the division below from dividing by zero.
    const bool isTimed = Type == AnimationType::Once && Get(Time) > 0.0f;
    if (isTimed) {
        // For the state "Attack" and a Time of 2, "AttackSpeed" becomes 0.5.
        animator.SetFloat(state + "Speed", 1.0f / Get(Time));
    }
    // The wait lasts for Time and does not watch the animator. A loop, or a Time of 0, ends at
    // once even with WaitForCompletion.
    if (isTimed && WaitForCompletion) {
        Run(Wait::InFixedUpdate(Get(Time)));
    } else {
        EndAction(true);
    }
}

std::string PlayUnitFx::NodeText() const {
    return Format("Play {0}, size={1}", FxTemplate.ToString(), Size.ToString());
}

std::string PlayUnitFx::OnInit() {
    return Get(FxTemplate) ? "" : "PlayFx null FX prefab";
}

void PlayUnitFx::OnExecute() {
    Transform& fx = Battle::Instantiate(Get(FxTemplate), Unit().Transform->Position)->GetTransform();
    // Size multiplies the scale that the object already has: a scale of 2 with a Size of 1.5 gives
    // 3.
    fx.SetLocalScale(fx.LocalScale() * Get(Size));
    EndAction(true);
}

}

}
