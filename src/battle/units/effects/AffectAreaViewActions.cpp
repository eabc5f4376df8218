/*
 * Plays and stops animations on an area's view and attaches the label that counts down to its end.
 * Components are looked up when an action runs and are not kept, so the action objects hold
 * nothing that belongs to one area.
 */
#include "battle/units/effects/AffectAreaViewActions.h"

#include "battle/units/effects/AffectAreaEndTimerUI.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

namespace {

// Null both when the area has no view and when the view lacks the component, so one test by the
// caller covers the two cases.
template <class T>
Handle<T> OnView(const AffectArea& area) {
    return area.Config.View ? area.Config.View->GetComponent<T>() : nullptr;
}

}

DESCRIBE(AffectAreaActions::PlayAnimation, IAffectAreaAction) {
    FIELD(Name);
    FIELD(SkipIfPlaying);
}

DESCRIBE(AffectAreaActions::StopAllAnimations, IAffectAreaAction) {}

DESCRIBE(AffectAreaActions::InitEndTimerUI, IAffectAreaAction) {
    FIELD(EndTimer).Optional();
}

void AffectAreaActions::PlayAnimation::Apply(AffectArea& area) {
    // IsPlaying is not asked about Name, so a different animation that is running also holds this
    // one back.
    if (const auto player = OnView<AnimationPlayer>(area); player && !(SkipIfPlaying && player->IsPlaying())) {
        player->PlayAnimation(Name);
    }
}

void AffectAreaActions::StopAllAnimations::Apply(AffectArea& area) {
    if (const auto player = OnView<AnimationPlayer>(area)) {
        player->StopAllAnimations();
    }
}

void AffectAreaActions::InitEndTimerUI::Apply(AffectArea& area) {
    if (!EndTimer) {
        if (const auto timer = OnView<AffectAreaEndTimerUI>(area)) {
            timer->SetArea(area);
        }
    } else if (area.Config.Trigger) {
        const Handle<AffectAreaEndTimerUI> timer = Instantiate(EndTimer);
        timer->GetTransform().SetParent(area.Config.Trigger->GetTransform(), Keep::WorldPlacement);
        // Keeping the world placement saves the label's own turn and size from the trigger's, but
        // leaves it where it was made, so it is then moved onto the trigger.
        timer->GetTransform().SetLocalPosition(Vector3::Zero);
        timer->SetArea(area);
        if (area.Config.HasOwnTrigger) {
            // A pooled trigger would carry the label on to its next area.
            area.AffectEnds.Add(timer, [timer] { engine::Destroy(timer->GetSceneObject()); });
        }
    }
}

}
