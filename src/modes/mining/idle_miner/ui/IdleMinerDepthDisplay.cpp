/*
 * Draws the component's depth inside a localised text and names OnDepthChanged as the event on
 * which the base class calls Refresh again. With no component the text is still drawn, with depth
 * 0.
 */
#include "modes/mining/idle_miner/ui/IdleMinerDepthDisplay.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(IdleMinerDepthDisplay, IdleMinerCounterDisplay) {}

engine::Event<>& IdleMinerDepthDisplay::Changed(IdleMinerComponent& component) {
    return component.OnDepthChanged;
}

void IdleMinerDepthDisplay::Refresh() {
    const IdleMinerComponent* component = IdleMiner::Component();
    ValueField->SetText(Localized("idleminer_ui.depth", component ? component->Depth() : 0));
}

}
