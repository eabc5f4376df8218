/*
 * Shows a tooltip that the next finger release hides, unless its buy button is held down; it
 * listens to touches only from Show until it is hidden, disabled or destroyed.
 */
#include "meta/evolve/EvolveSkillTooltipUI.h"

#include "engine/input/Touch.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EvolveSkillTooltipUI, Component) {
    FIELD(BuyButton).Optional();
    METHOD(Show);
}

void EvolveSkillTooltipUI::WhenCreated() {
    if (BuyButton) {
        BuyButton->onClick().Add(this, &EvolveSkillTooltipUI::OnBuy);
    }
}

void EvolveSkillTooltipUI::Show() {
    GetSceneObject().SetActive(true);
    // Removed first, so a repeated Show does not subscribe twice.
    engine::Touch::OnFingerUp().RemoveAll(this);
    engine::Touch::OnFingerUp().Add(this, &EvolveSkillTooltipUI::OnFingerUp);
}

void EvolveSkillTooltipUI::Hide() {
    engine::Touch::OnFingerUp().RemoveAll(this);
    GetSceneObject().SetActive(false);
}

void EvolveSkillTooltipUI::OnBuy() {}

void EvolveSkillTooltipUI::OnFingerUp(const engine::Finger&) {
    // Keeps the tooltip active while the button is pressed, so hiding does not interrupt the
    // press.
    if (BuyButton && BuyButton->IsPointerDown()) {
        return;
    }
    Hide();
}

void EvolveSkillTooltipUI::WhenDisabled() {
    engine::Touch::OnFingerUp().RemoveAll(this);
}

void EvolveSkillTooltipUI::WhenDestroyed() {
    engine::Touch::OnFingerUp().RemoveAll(this);
}

}
