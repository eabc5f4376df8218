#include "modes/mining/idle_miner/ui/IdleMinerDepthDisplay.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(IdleMinerDepthDisplay, RefreshableUI) {
    FIELD(ValueField);
}

void IdleMinerDepthDisplay::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        component->OnDepthChanged.Add(this, &IdleMinerDepthDisplay::Refresh);
    }
}

void IdleMinerDepthDisplay::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    Unsubscribe();
}

void IdleMinerDepthDisplay::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    Unsubscribe();
}

void IdleMinerDepthDisplay::Unsubscribe() {
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        component->OnDepthChanged.Remove(this, &IdleMinerDepthDisplay::Refresh);
    }
}

void IdleMinerDepthDisplay::Refresh() {
    const IdleMinerComponent* component = IdleMiner::Component();
    ValueField->SetText(Localized("idleminer_ui.depth", component ? component->Depth() : 0));
}

}
