/*
 * Flies a card from its present place to a target's position and scale, in fixed steps and with
 * one eased share for both. At the end the target is destroyed and GetToList tells the derived
 * class.
 */
#include "battle/runtime/hud/FlyingCardUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(FlyingCardUI::MoveToListEffectData) {
    FIELD(FlyTarget);
    FIELD(Time);
    FIELD(Ease);
}

DESCRIBE(FlyingCardUI, Component) {
    FIELD(MoveToListEffect);
    METHOD(MoveToList);
}

void FlyingCardUI::MoveToList() {
    if (GetSceneObject().IsActiveInHierarchy()) {
        // Under a common parent the two anchored positions can be interpolated; the target keeps
        // its place in the world.
        MoveToListEffect.FlyTarget->SetParent(GetTransform().Parent(), Keep::WorldPlacement);
        StartRoutine(Fly());
    }
}

Routine FlyingCardUI::Fly() {
    const Handle<RectTransform> card = GetRectTransform();
    const Handle<RectTransform> target = MoveToListEffect.FlyTarget;
    const Vector2 startPosition = card->AnchoredPosition();
    const Vector3 startScale = card->LocalScale();
    for (float elapsed = 0.0f; elapsed < MoveToListEffect.Time; elapsed += Time::FixedStep) {
        const float share = EasedValue(0.0f, 1.0f, elapsed / MoveToListEffect.Time, MoveToListEffect.Ease);
        card->SetAnchoredPosition(Vector2::Lerp(startPosition, target->AnchoredPosition(), share));
        card->SetLocalScale(Vector3::Lerp(startScale, target->LocalScale(), share));
        co_yield NextFixedStep;
    }
    // The loop ends short of a full share: with a Time of 0.05 and steps of 0.02, the last one is
    // at 0.8 before easing. With a Time of 0 it is skipped, and the card jumps here.
    card->SetAnchoredPosition(target->AnchoredPosition());
    card->SetLocalScale(target->LocalScale());
    Destroy(target->GetSceneObject());
    GetToList();
}

}
