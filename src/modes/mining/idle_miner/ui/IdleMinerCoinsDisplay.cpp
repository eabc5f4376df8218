/*
 * Draws the component's coin count in shortened form and names OnCoinsChanged as the event on
 * which the base class calls Refresh again. With no component it shows a plain 0.
 */
#include "modes/mining/idle_miner/ui/IdleMinerCoinsDisplay.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(IdleMinerCoinsDisplay, IdleMinerCounterDisplay) {}

engine::Event<>& IdleMinerCoinsDisplay::Changed(IdleMinerComponent& component) {
    return component.OnCoinsChanged;
}

void IdleMinerCoinsDisplay::Refresh() {
    const IdleMinerComponent* component = IdleMiner::Component();
    ValueField->SetText(component ? StringExtensions::ToCurrenyString(component->Coins()) : "0");
}

}
