/*
 * Shows the age picked on a slider and, on confirmation, hands it to the callback given to Init,
 * then removes its scene object.
 */
#include "meta/analytics/AgeGateUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/browser/Browser.h"

#include <string>

namespace game {

DESCRIBE(AgeGateUI, Component) {
    FIELD(AgeText);
    FIELD(Slider);
    FIELD(TermsUrl);
    FIELD(PrivacyUrl);
    METHOD(OnValueChanged);
    METHOD(OnOk);
    METHOD(Terms);
    METHOD(Privacy);
}

void AgeGateUI::Init(std::function<void(int)> onCompleted) {
    OnCompleted = std::move(onCompleted);
}

void AgeGateUI::WhenStarted() {
    Slider->OnValueChanged.Add(this, &AgeGateUI::OnValueChanged);
    // Fills the label with the slider's starting value, before the player has moved it.
    OnValueChanged(Slider->Value());
}

void AgeGateUI::OnValueChanged(float value) {
    // Cuts off the fraction just as ChosenAge does, so label and result agree: 17.9 gives 17 in
    // both.
    AgeText->SetText(std::to_string(static_cast<int>(value)));
}

void AgeGateUI::OnOk() {
    if (OnCompleted) {
        OnCompleted(ChosenAge());
    }
    Destroy(GetSceneObject());
}

void AgeGateUI::Terms() {
    Browser::OpenUrl(TermsUrl);
}

void AgeGateUI::Privacy() {
    Browser::OpenUrl(PrivacyUrl);
}

int AgeGateUI::ChosenAge() const {
    return static_cast<int>(Slider->Value());
}

}
