// The counters of the lab's screen: coins, cash and the hero level.
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/ui/hud/VirusLabCashCounterUI.h"
#include "modes/virus_lab/ui/hud/VirusLabCoinsCounterUI.h"
#include "modes/virus_lab/ui/hud/VirusLabHeroLevelUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(VirusLabCoinsCounterUI, Component) {
    FIELD(Value);
}

DESCRIBE(VirusLabCashCounterUI, Component) {
    FIELD(Value);
}

DESCRIBE(VirusLabHeroLevelUI, Component) {
    FIELD(Value);
}

// --- Coins ----------------------------------------------------------------------------------------------------------

void VirusLabCoinsCounterUI::WhenStarted() {
    // The battle only tells when to refresh; the amount comes from the lab component. That is why
    // Refresh below runs even without a battle.
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnCoinsChanged.Add(this, &VirusLabCoinsCounterUI::Refresh);
    }
    Refresh();
}

void VirusLabCoinsCounterUI::WhenDestroyed() {
    // The battle may already be gone when the counter is destroyed, and then there is nothing to
    // unsubscribe from.
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnCoinsChanged.Remove(this, &VirusLabCoinsCounterUI::Refresh);
    }
}

void VirusLabCoinsCounterUI::Refresh() {
    // Without a current component the text keeps what it last showed.
    if (const VirusLabComponent* virusLab = VirusLabComponent::Current()) {
        Value->SetText(StringExtensions::ToCurrenyString(virusLab->Coins()));
    }
}

// --- Cash -----------------------------------------------------------------------------------------------------------

void VirusLabCashCounterUI::WhenStarted() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnCashChanged.Add(this, &VirusLabCashCounterUI::Refresh);
    }
    Refresh();
}

void VirusLabCashCounterUI::WhenDestroyed() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnCashChanged.Remove(this, &VirusLabCashCounterUI::Refresh);
    }
}

void VirusLabCashCounterUI::Refresh() {
    if (const VirusLabComponent* virusLab = VirusLabComponent::Current()) {
        // The event brings no amount, so the text is rebuilt from the component's total each time.
        Value->SetText(StringExtensions::ToCurrenyString(virusLab->Cash()));
    }
}

// --- Hero level -----------------------------------------------------------------------------------------------------

void VirusLabHeroLevelUI::WhenStarted() {
    // Unlike the coins and cash counters, this one leaves its text untouched when no battle is
    // running at the start.
    if (!VirusLabBattle::Active) {
        return;
    }
    VirusLabBattle::Active->OnHeroLevelChanged.Add(this, &VirusLabHeroLevelUI::Refresh);
    // Remembers that the handler was really added, so that WhenDestroyed doesn't try to remove it
    // from a battle that only became active later.
    _subscribed = true;
    Refresh();
}

void VirusLabHeroLevelUI::WhenDestroyed() {
    if (_subscribed && VirusLabBattle::Active) {
        VirusLabBattle::Active->OnHeroLevelChanged.Remove(this, &VirusLabHeroLevelUI::Refresh);
    }
}

void VirusLabHeroLevelUI::Refresh() {
    if (const VirusLabComponent* virusLab = VirusLabComponent::Current()) {
        // The level goes into a localized phrase, where the other two counters show a bare
        // abbreviated number.
        Value->SetText(Localized("viruslab.hero.level", virusLab->HeroLevel()));
    }
}

}
