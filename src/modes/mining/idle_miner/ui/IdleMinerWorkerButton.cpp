/*
 * Keeps the buy button in step with the coins and turns a press into an upgrade of the whole crew.
 * Refresh is the centre: it runs on start, on enable and when the component's coins change, and it
 * stores in _canAfford whether the price is covered. A press reads that stored answer, so it
 * relies on Refresh having run since the last change of coins or level. After a purchase the other
 * buttons in the scenes are refreshed as well.
 */
#include "modes/mining/idle_miner/ui/IdleMinerWorkerButton.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "meta/menu/UI.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/WorkerState.h"
#include "modes/mining/idle_miner/upgrades/WorkerUpgrader.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(IdleMinerWorkerButton, Component) {
    FIELD(WorkerIndex);
    FIELD(Button);
    FIELD(ButtonImage).Optional();
    FIELD(LabelText);
    FIELD(PriceText);
    FIELD(EnabledColor);
    FIELD(DisabledColor);
    FIELD(NotEnoughPriceColor);
    METHOD(OnButtonClicked);
}

IdleMinerComponent* IdleMinerWorkerButton::Component() const {
    return IdleMiner::Component();
}

void IdleMinerWorkerButton::WhenStarted() {
    Button->onClick().Add(this, &IdleMinerWorkerButton::OnButtonClicked);
    SaveOriginalPriceColor();
    Refresh();
}

void IdleMinerWorkerButton::WhenEnabled() {
    if (IdleMinerComponent* component = Component()) {
        component->OnCoinsChanged.Add(this, &IdleMinerWorkerButton::Refresh);
    }
    Refresh();
}

void IdleMinerWorkerButton::WhenDisabled() {
    if (IdleMinerComponent* component = Component()) {
        component->OnCoinsChanged.Remove(this, &IdleMinerWorkerButton::Refresh);
    }
}

void IdleMinerWorkerButton::Refresh() {
    IdleMinerComponent* component = Component();
    if (!component) {
        return;
    }
    const auto& workers = component->ModelData().Workers;
    // An empty worker list or a null first entry counts as level 1, so the label then offers level
    // 2.
    const int level = !workers.empty() && workers[0] ? workers[0]->Level : 1;
    LabelText->SetText(Localized("idleminer_ui.worker_level_short", level + 1));
    const int price =
        IdleMiner::Active && IdleMiner::Active->Upgrader ? IdleMiner::Active->Upgrader->GetWorkerUpgradeCost(0) : 0;
    PriceText->SetText(std::to_string(price));
    _canAfford = component->Coins() >= price;
    // Must come before SetColor below: once the price has been painted red, that red would be
    // taken for the original colour.
    SaveOriginalPriceColor();
    // The button stays pressable when coins are short, because the press then leads to the
    // discount offer.
    SetDisabled(false);
    PriceText->SetColor(_canAfford ? _originalPriceColor : NotEnoughPriceColor);
}

void IdleMinerWorkerButton::SetDisabled(bool disabled) {
    Button->SetInteractable(!disabled);
    if (ButtonImage) {
        ButtonImage->SetColor(disabled ? DisabledColor : EnabledColor);
    }
}

void IdleMinerWorkerButton::SaveOriginalPriceColor() {
    // Fully transparent black means that nothing is saved yet, so later calls keep the first
    // colour read.
    if (PriceText && _originalPriceColor == Color{0.0f, 0.0f, 0.0f, 0.0f}) {
        _originalPriceColor = PriceText->GetColor();
    }
}

void IdleMinerWorkerButton::OnButtonClicked() {
    if (!IdleMinerGame::Active) {
        Log::Warning("[IdleMinerWorkerButton] IdleMinerGame not active!");
        return;
    }
    if (!_canAfford) {
        UI::OpenIdleMinerDiscount();
        return;
    }
    // CanUpgradeAllWorkers looks at the coins afresh, whereas _canAfford dates from the last
    // Refresh.
    if (IdleMiner::Active && IdleMiner::Active->Upgrader && IdleMiner::Active->Upgrader->CanUpgradeAllWorkers()) {
        IdleMiner::Active->Upgrader->UpgradeAllWorkers();
        Refresh();
        RefreshAllWorkerButtons();
    }
}

void IdleMinerWorkerButton::RefreshAllWorkerButtons() {
    for (const Handle<IdleMinerWorkerButton>& button : engine::Scenes::FindComponents<IdleMinerWorkerButton>()) {
        button->Refresh();
    }
}

}
