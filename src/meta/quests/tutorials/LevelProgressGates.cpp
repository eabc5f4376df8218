/*
 * Sets up UI objects according to campaign progress. The base class compares the level once on
 * creation and passes the result to ApplyGate, where each subclass changes its button, effect or
 * object.
 */
#include "meta/quests/tutorials/LevelProgressGates.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/UIEffect.h"

namespace game {

DESCRIBE(LevelProgressGate, Component) {
    FIELD(QuestLevel);
}
DESCRIBE(UIButtonDisableByLevelProgress, LevelProgressGate) {
    FIELD(Interactable);
    FIELD(Button).Optional();
}
DESCRIBE(UIGrayscaleByLevelProgress, LevelProgressGate) {
    FIELD(Object).Optional();
}
DESCRIBE(UIHideByLevelProgress, LevelProgressGate) {
    FIELD(Show);
    FIELD(Object).Optional();
}

void LevelProgressGate::WhenCreated() {
    // Without a profile ApplyGate is not called, so the object keeps the state it was authored
    // with.
    if (!HasProfile()) {
        return;
    }
    ApplyGate(QuestLevel.IsMet(Profile().MainChain().Level()));
}

void UIButtonDisableByLevelProgress::ApplyGate(bool met) {
    if (!Button) {
        // The button found here is kept in the field.
        Button = GetComponent<game::Button>();
    }
    if (Button) {
        Button->SetInteractable(met ? Interactable : !Interactable);
    }
}

void UIGrayscaleByLevelProgress::ApplyGate(bool met) {
    SceneObject& target = Object ? *Object : GetSceneObject();
    Handle<UIEffect> effect = target.GetComponent<UIEffect>();
    if (!met) {
        if (effect) {
            // Removes whatever UIEffect the target carries, including one this gate did not add.
            DestroyImmediate(effect);
        }
        return;
    }
    // An existing effect is reused, so the target does not get a second one.
    if (!effect) {
        effect = target.AddComponent<UIEffect>();
    }
    effect->Set(UIEffect::EffectMode::Grayscale, 1.0f);
}

void UIHideByLevelProgress::ApplyGate(bool met) {
    SceneObject& target = Object ? *Object : GetSceneObject();
    target.SetActive(met ? Show : !Show);
}

}
