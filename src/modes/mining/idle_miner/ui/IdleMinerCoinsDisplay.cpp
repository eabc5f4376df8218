#include "modes/mining/idle_miner/ui/IdleMinerCoinsDisplay.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(IdleMinerCoinsDisplay, RefreshableUI) {
    FIELD(ValueField);
}

void IdleMinerCoinsDisplay::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        component->OnCoinsChanged.Add(this, &IdleMinerCoinsDisplay::Refresh);
    }
}

void IdleMinerCoinsDisplay::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    Unsubscribe();
}

void IdleMinerCoinsDisplay::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    Unsubscribe();
}

void IdleMinerCoinsDisplay::Unsubscribe() {
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        component->OnCoinsChanged.Remove(this, &IdleMinerCoinsDisplay::Refresh);
    }
}

void IdleMinerCoinsDisplay::Refresh() {
    const IdleMinerComponent* component = IdleMiner::Component();
    ValueField->SetText(component ? StringExtensions::ToCurrenyString(component->Coins()) : "0");
}

}
