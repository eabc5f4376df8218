/*
 * Changes what the player sees of a unit: camera shake, parts of its body and its speech bubble.
 * The two bubble actions share no stored reference. Both search the body's children instead, so a
 * bubble made by one call is found by the next, whichever action makes it.
 */
#include "battle/behaviours/vocabulary/actions/VisualActions.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hud/UnitTextBubbleUI.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneItem.h"
#include "engine/scene/Transform.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

namespace {

Transform& BodyOf(const Unit& unit) {
    return unit.Transform->RoutinesOwner->GetTransform();
}

// Inactive children are searched too. Otherwise a bubble that is switched off would be missed, and
// ShowTextBubble would make a second one.
Handle<UnitTextBubbleUI> FindBubble(const Unit& unit) {
    return BodyOf(unit).GetComponentInChildren<UnitTextBubbleUI>(Inactive::Include);
}

}

DESCRIBE(UnitActions::Visual::CameraShakeOnHit, IUnitAction, CameraShakeSettings) {}

void UnitActions::Visual::CameraShakeOnHit::Apply(Unit& unit, const UnitActionContext& context) {
    Shake();
}

DESCRIBE(UnitActions::Visual::HideChild, IUnitAction) {
    FIELD(Name);
    FIELD(Active);
}

void UnitActions::Visual::HideChild::Apply(Unit& unit, const UnitActionContext& context) {
    // Without a child of that name nothing happens. Active set to true brings back a part that was
    // hidden before.
    if (const Handle<Transform> child = TransformExtensions::FindChildRecursively(BodyOf(unit), Name)) {
        child->SetActive(Active);
    }
}

DESCRIBE(UnitActions::Visual::ShowTextBubble, IUnitAction) {
    FIELD(Texts);
    FIELD(HideAfter);
    FIELD(Offset);
}

void UnitActions::Visual::ShowTextBubble::Apply(Unit& unit, const UnitActionContext& context) {
    Handle<UnitTextBubbleUI> bubble = FindBubble(unit);
    // The clean-up is registered only when a bubble is created, so reusing it for later lines adds
    // no further handlers.
    if (!bubble) {
        bubble = Instantiate(Battle::Config->UI.UnitTextBubbleUI, BodyOf(unit));
        // The body is pooled, and its next user must not go on talking.
        unit.OnDestroy.Add(bubble, [bubble] { Destroy(bubble->GetSceneObject()); });
    }
    // The random pick needs at least one element, so an empty list passes an empty text instead.
    const std::string text = Texts.empty() ? std::string() : Localized(CollectionExtensions::GetRandom(Texts));
    bubble->ShowText(text, HideAfter, Offset, std::nullopt);
}

// Goes through every key, because Apply picks one at random and a missing key could otherwise stay
// unnoticed for many calls.
void UnitActions::Visual::ShowTextBubble::CheckContent() const {
    for (const std::string& key : Texts) {
        TextTables::RequireKey(key);
    }
}

DESCRIBE(UnitActions::Visual::DestroyTextBubble, IUnitAction) {}

void UnitActions::Visual::DestroyTextBubble::Apply(Unit& unit, const UnitActionContext& context) {
    if (const Handle<UnitTextBubbleUI> bubble = FindBubble(unit)) {
        Destroy(bubble->GetSceneObject());
    }
}

}
