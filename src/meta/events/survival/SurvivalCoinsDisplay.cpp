#include "meta/events/survival/SurvivalCoinsDisplay.h"

#include "engine/reflect/Describe.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/events/survival/SurvivalPackDelegate.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <string>

namespace game {

DESCRIBE(SurvivalCoinsDisplay, Component) {
    FIELD(BuyButton).Optional();
    FIELD(ValueField);
}

void SurvivalCoinsDisplay::WhenCreated() {
    if (BuyButton) {
        BuyButton->onClick().Add(this, &SurvivalCoinsDisplay::OpenPack);
    }
    UI::OnPopupClosed.Add(this, &SurvivalCoinsDisplay::Refresh);
}

void SurvivalCoinsDisplay::WhenStarted() {
    Refresh();
}

void SurvivalCoinsDisplay::WhenDestroyed() {
    UI::OnPopupClosed.Remove(this, &SurvivalCoinsDisplay::Refresh);
    RefreshableUI::WhenDestroyed();
}

void SurvivalCoinsDisplay::Refresh() {
    const SurvivalComponent* event = SurvivalComponent::Current();
    ValueField->SetText(std::to_string(event ? event->Coins() : 0));
}

void SurvivalCoinsDisplay::OpenPack() {
    SurvivalPackDelegate().OpenPackPopup();
}

}
