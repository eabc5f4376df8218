/*
 * Shows one running mining process with its progress, time left and the price of finishing it at
 * once. Show takes the process, draws it and starts a routine that redraws once a second; each
 * redraw also renews the price that the speed-up button charges. Speeding up, stopping or finding
 * the process completed ends in Close, which destroys the popup's object, so a closed popup cannot
 * be shown again.
 */
#include "modes/mining/idle_miner/ui/IdleMinerMiningProgressPopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/menu/UI.h"
#include "meta/profile/TimeComponent.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/ui/IdleMinerUIUtils.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(IdleMinerMiningProgressPopup, Component) {
    FIELD(TitleText);
    FIELD(WorkerLevelText).Optional();
    FIELD(TimeRemainingText);
    FIELD(ObjectIcon).Optional();
    FIELD(ProgressSlider).Optional();
    FIELD(ProgressFill).Optional();
    FIELD(NotEnoughPriceColor);
    FIELD(SpeedUpButton).Optional();
    FIELD(SpeedUpButtonText).Optional();
    FIELD(SpeedUpCostText).Optional();
    FIELD(StopButton).Optional();
    FIELD(CloseButton).Optional();
    METHOD(OnSpeedUpClicked);
    METHOD(OnStopClicked);
    METHOD(Close);
}

float IdleMinerMiningProgressPopup::SpeedUpCostPerMinute() {
    const IdleMinerConfig* config = IdleMiner::Config();
    return config ? config->SpeedUpCostPerMinute : 0.0f;
}

void IdleMinerMiningProgressPopup::WhenCreated() {
    if (SpeedUpButton) {
        SpeedUpButton->onClick().Add(this, &IdleMinerMiningProgressPopup::OnSpeedUpClicked);
    }
    if (StopButton) {
        StopButton->onClick().Add(this, &IdleMinerMiningProgressPopup::OnStopClicked);
    }
    if (CloseButton) {
        CloseButton->onClick().Add(this, &IdleMinerMiningProgressPopup::Close);
    }
}

void IdleMinerMiningProgressPopup::Show(Ref<MiningProcess> process) {
    // Nothing to show also destroys the popup rather than leaving it hidden.
    if (!process || process->IsCompleted) {
        Close();
        return;
    }
    _currentProcess = std::move(process);
    GetSceneObject().SetActive(true);
    // Must come before UpdateProgress, which may recolour the price text.
    SaveOriginalPriceColor();
    TitleText->SetText(Localized("idleminer_ui.popup_title_speedup"));
    if (SpeedUpButtonText) {
        SpeedUpButtonText->SetText(Localized("idleminer_ui.speed_up_worker"));
    }
    const Handle<IdleMinerOre> ore =
        IdleMinerGame::Active ? IdleMinerGame::Active->GetOreForProcess(_currentProcess) : nullptr;
    // The level shown is the lowest one the ore demands, not that of the worker mining it. With no
    // ore found, the icon and the level text stay as they were.
    if (ore) {
        if (ObjectIcon) {
            ObjectIcon->SetSprite(ore->GetSprite());
            ObjectIcon->GetSceneObject().SetActive(true);
        }
        if (WorkerLevelText) {
            WorkerLevelText->SetText(Localized("idleminer_ui.level", ore->MinWorkerLevel()));
        }
    }
    UpdateProgress();
    _refresh = StartRoutine(RefreshEverySecond(this));
}

Routine IdleMinerMiningProgressPopup::RefreshEverySecond(Handle<IdleMinerMiningProgressPopup> popup) {
    // Close clears the process, which ends this loop as well as the routine being stopped there.
    while (popup->_currentProcess) {
        co_yield WaitSeconds(1.0f);
        popup->UpdateProgress();
    }
}

void IdleMinerMiningProgressPopup::UpdateProgress() {
    if (!_currentProcess) {
        return;
    }
    // A process that finishes by itself is noticed here, at the next redraw, and takes the popup
    // with it.
    if (_currentProcess->IsCompleted) {
        Close();
        return;
    }
    if (!IdleMiner::Component()) {
        return;
    }
    // One timestamp serves both readings, so the bar and the time left agree.
    const std::int64_t now = TimeComponent::Timestamp();
    const float progress = _currentProcess->GetProgress(now);
    const float remaining = _currentProcess->GetRemainingTime(now);
    if (ProgressSlider) {
        ProgressSlider->SetValue(progress);
    }
    TimeRemainingText->SetText(FormatTime(remaining));
    const float perMinute = SpeedUpCostPerMinute();
    if (IdleMiner::Config() && perMinute > 0.0f) {
        // Rounded up and never below 1: at 2 coins a minute, 90 s cost 3, 91 s cost 4 (3.03
        // rounded up), and 10 s cost 1.
        _currentSpeedUpCost = std::max(1, static_cast<int>(std::ceil(remaining / 60.0f * perMinute)));
        if (SpeedUpCostText) {
            SpeedUpCostText->SetText(std::to_string(_currentSpeedUpCost));
        }
    }
    if (SpeedUpButton) {
        SpeedUpButton->SetInteractable(remaining > 0.0f);
    }
    // Done after the price is renewed, so the colour judges the new price. It changes back by
    // itself once enough coins are there.
    if (SpeedUpCostText) {
        SpeedUpCostText->SetColor(CanAffordSpeedUp() ? _originalPriceColor : NotEnoughPriceColor);
    }
}

bool IdleMinerMiningProgressPopup::CanAffordSpeedUp() const {
    const IdleMinerComponent* component = IdleMiner::Component();
    return component && component->Coins() >= _currentSpeedUpCost;
}

void IdleMinerMiningProgressPopup::OnSpeedUpClicked() {
    if (!IdleMinerGame::Active || !_currentProcess) {
        return;
    }
    // Too few coins lead to the discount offer and leave the popup open. Passing this check also
    // proves that the component exists, which is why it is used below without another test.
    if (!CanAffordSpeedUp()) {
        UI::OpenIdleMinerDiscount();
        return;
    }
    IdleMinerComponent* component = IdleMiner::Component();
    // Charges the price from the last redraw instead of working out a new one, so the amount taken
    // matches the one displayed.
    if (!component->SpendCoins(_currentSpeedUpCost) || !IdleMiner::Active || !IdleMiner::Active->Mining) {
        return;
    }
    IdleMiner::Active->Mining->SpeedUp(_currentProcess, _currentSpeedUpCost, TimeComponent::Timestamp());
    Close();
}

void IdleMinerMiningProgressPopup::OnStopClicked() {
    if (!IdleMinerGame::Active) {
        return;
    }
    // A process that has already completed is not stopped; the popup then stays until the next
    // redraw closes it.
    if (_currentProcess && !_currentProcess->IsCompleted && IdleMiner::Active && IdleMiner::Active->Mining) {
        IdleMiner::Active->Mining->Stop(_currentProcess);
        Close();
    }
}

void IdleMinerMiningProgressPopup::SaveOriginalPriceColor() {
    // A fully zero colour means nothing is saved yet. Only the first reading counts, because later
    // the text may already wear NotEnoughPriceColor, which would then be taken for the normal
    // colour.
    if (SpeedUpCostText && _originalPriceColor == Color{0.0f, 0.0f, 0.0f, 0.0f}) {
        _originalPriceColor = SpeedUpCostText->GetColor();
    }
}

std::string IdleMinerMiningProgressPopup::FormatTime(float seconds) {
    return IdleMinerUIUtils::FormatTime(seconds, true);
}

void IdleMinerMiningProgressPopup::Close() {
    // The routine is stopped before the object goes, since it keeps calling into this popup. With
    // no routine started, as when Show refuses a process, this is skipped.
    if (_refresh) {
        StopRoutine(_refresh);
        _refresh = {};
    }
    _currentProcess = nullptr;
    Destroy(&GetSceneObject());
}

}
