/*
 * Shows the health of one base on a slider and a label, driven by that base's health event. The
 * subscription is held only while the component is active and enabled, so Init, enabling and
 * disabling all go through Subscribe and Unsubscribe.
 */
#include "modes/tower_defence/ui/TurrholdBaseHealthUI.h"

#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "modes/tower_defence/bases/TurrholdBase.h"

namespace game {

DESCRIBE(TurrholdBaseHealthUI, Component) {
    FIELD(Slider);
    FIELD(HealthText).Optional();
    FIELD(Icon).Optional();
}

void TurrholdBaseHealthUI::Init(TurrholdBase& base) {
    // Has to run before Base is replaced, since it detaches from whatever Base points to;
    // otherwise the former base would go on moving this slider.
    Unsubscribe();
    Base = Handle<TurrholdBase>(&base);
    Subscribe();
    Slider->SetMinValue(0.0f);
    Slider->SetMaxValue(1.0f);
    Slider->SetValue(1.0f);
    UpdateHealthText();
    GetSceneObject().SetActive(true);
}

void TurrholdBaseHealthUI::WhenEnabled() {
    Subscribe();
}

void TurrholdBaseHealthUI::WhenDisabled() {
    Unsubscribe();
}

// Subscribing twice is harmless: the event would call twice, so the old subscription goes first.
void TurrholdBaseHealthUI::Subscribe() {
    if (Base && IsActiveAndEnabled()) {
        Base->OnHealthChanged.Remove(this, &TurrholdBaseHealthUI::OnHealthChanged);
        Base->OnHealthChanged.Add(this, &TurrholdBaseHealthUI::OnHealthChanged);
    }
}

void TurrholdBaseHealthUI::Unsubscribe() {
    if (Base) {
        Base->OnHealthChanged.Remove(this, &TurrholdBaseHealthUI::OnHealthChanged);
    }
}

void TurrholdBaseHealthUI::OnHealthChanged(float normalizedHealth) {
    Slider->SetValue(normalizedHealth);
    UpdateHealthText();
}

void TurrholdBaseHealthUI::UpdateHealthText() {
    if (!HealthText || !Base) {
        return;
    }
    // Rounded up, so a base with 0.2 of 100 health left reads 1/100 and not 0/100.
    const int current = Math::CeilToInt(Base->CurrentHealth);
    const int maximum = Math::CeilToInt(Base->MaxHealth);
    HealthText->SetText(Format("{0}/{1}", current, maximum));
}

void TurrholdBaseHealthUI::SetIcon(Ref<Sprite> sprite) {
    if (Icon) {
        Icon->SetSprite(std::move(sprite));
    }
}

}
