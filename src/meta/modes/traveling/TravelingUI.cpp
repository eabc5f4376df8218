/*
 * Runs the traveling window in two states, choosing and journeying, told apart by asking the
 * profile's traveling component. A start goes through the component first; once it accepts, the
 * counters are reset and frame updates advance the elapsed time until it passes the configured
 * length, when the component is asked for the rewards. Gold reported through
 * AddTravelingCollectedGold feeds the counter on screen, while the payout comes from the
 * component. RefreshAll switches widgets and input lock to the current state, so it has to follow
 * each change of state.
 */
#include "meta/modes/traveling/TravelingUI.h"

#include "core/components/display/ViewHolders.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/modes/AfkChestUI.h"
#include "meta/modes/traveling/TravelingBattleUI.h"
#include "meta/modes/traveling/TravelingComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/InputLockOverlay.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(TravelingUI, Component) {
    FIELD(ModalWindow);
    FIELD(CloseButtons).Optional();
    FIELD(TravelingBattleUI).Optional();
    FIELD(GoldCollectedText).Optional();
    FIELD(CollectEffectTime).Optional();
    FIELD(StartButton);
    FIELD(StartTextContainer).Optional();
    FIELD(TravelingTextContainer).Optional();
    FIELD(StartCostText).Optional();
    FIELD(MultiplierContainer).Optional();
    FIELD(PrevMultiplierButton).Optional();
    FIELD(NextMultiplierButton).Optional();
    FIELD(MultiplierText).Optional();
    FIELD(TravelingTimerContainer).Optional();
    FIELD(TravelingRemainTimeText).Optional();
    FIELD(AfkChestButton).Optional();
    FIELD(TapToCloseContainer).Optional();
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// Takes optional buttons as well: an empty handle is skipped, so a layout without that button
// still works.
void Listen(const Handle<Button>& button, TravelingUI* window, void (TravelingUI::*handler)()) {
    if (button) {
        button->onClick().Add(window, handler);
    }
}

}

void TravelingUI::Open() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->Traveling().Config()) {
        return;
    }
    const TravelingConfig& config = *profile->Traveling().Config();
    // A config without a Feature counts as open.
    if (config.Feature && !config.Feature->IsUnlocked()) {
        UI::ShowGlobalMessage(config.Feature->LockedDescription());
        return;
    }
    UI::ShowPopup(config.UI);
}

void TravelingUI::WhenCreated() {
    for (const Handle<Button>& button : CloseButtons) {
        Listen(button, this, &TravelingUI::Close);
    }
    Listen(StartButton, this, &TravelingUI::OnStartButton);
    Listen(PrevMultiplierButton, this, &TravelingUI::OnPrevMultiplierButton);
    Listen(NextMultiplierButton, this, &TravelingUI::OnNextMultiplierButton);
    Listen(AfkChestButton, this, &TravelingUI::OnAfkChestButton);
    if (TravelingBattleUI) {
        TravelingBattleUI->TravelingUI = Handle<TravelingUI>(this);
    }
    // The callback holds a handle and tests it on each call, so a tap that arrives once the window
    // is gone does nothing.
    InputLock = InputLockOverlay::Create(Handle<RectTransform>(&GetSceneObject().UseRectTransform()),
                                         [window = Handle<TravelingUI>(this)] {
                                             if (window) {
                                                 window->ShowInputLockedWhileTraveling();
                                             }
                                         });
    // The refreshes below read the config without checking it, so they are left out when there is
    // none.
    if (!HasProfile() || !Profile().Traveling().Config()) {
        return;
    }
    RefreshAll();
    // The default comes from content and may lie outside the list; it is clamped here, and the
    // selector and cost are drawn again for it.
    SetMultiplierIndex(Profile().Traveling().Config()->DefaultMultiplierIndex);
}

// False without a profile, so code that runs after a true result may use Profile() directly.
bool TravelingUI::IsTraveling() const {
    return HasProfile() && Profile().Traveling().IsTraveling();
}

// The reference points into the config's own list. With no multipliers at() throws, so
// RefreshSelector and RefreshCost test for an empty list before they call this.
const TravelingConfig::MultiplierData& TravelingUI::SelectedMultiplier() const {
    return Profile().Traveling().Config()->Multipliers.at(SelectedMultiplierIndex);
}

void TravelingUI::RefreshAll() {
    const bool traveling = IsTraveling();
    ShowIf(StartTextContainer, !traveling);
    ShowIf(MultiplierContainer, !traveling);
    ShowIf(TapToCloseContainer, !traveling);
    ShowIf(TravelingTextContainer, traveling);
    ShowIf(TravelingTimerContainer, traveling);
    StartButton->SetInteractable(!traveling);
    if (InputLock) {
        InputLock->SetLocked(traveling);
    }
    RefreshGold();
    // The selector and cost are not redrawn during a journey; the RefreshAll at its end brings
    // them up to date.
    if (traveling) {
        RefreshTimer();
        return;
    }
    RefreshSelector();
    RefreshCost();
}

void TravelingUI::SetMultiplierIndex(int index) {
    const int count = static_cast<int>(Profile().Traveling().Config()->Multipliers.size());
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With three multipliers, index 5 becomes 2 and -1 becomes 0; with none the index
    // is 0.
    SelectedMultiplierIndex = std::clamp(index, 0, std::max(count - 1, 0));
    RefreshSelector();
    RefreshCost();
}

void TravelingUI::RefreshSelector() {
    const int count = static_cast<int>(Profile().Traveling().Config()->Multipliers.size());
    if (PrevMultiplierButton) {
        PrevMultiplierButton->SetInteractable(SelectedMultiplierIndex > 0);
    }
    if (NextMultiplierButton) {
        NextMultiplierButton->SetInteractable(SelectedMultiplierIndex < count - 1);
    }
    if (MultiplierText && count > 0) {
        MultiplierText->SetText("x" + std::to_string(SelectedMultiplier().Multiplier));
    }
}

void TravelingUI::RefreshCost() {
    if (!StartCostText || Profile().Traveling().Config()->Multipliers.empty()) {
        return;
    }
    const int cost = SelectedMultiplier().EnergyCost;
    // This only colours the price. The start button stays pressable without enough energy, and
    // OnStartButton then explains why nothing starts.
    const bool enough = Profile().Traveling().IsEnoughEnergy(cost);
    StartCostText->SetText(PriceColorExtension::PriceWithColor(std::to_string(cost), enough));
}

void TravelingUI::RefreshTimer() {
    if (!TravelingRemainTimeText) {
        return;
    }
    const float total = static_cast<float>(Profile().Traveling().Config()->TravelingTime);
    // Rounded up, so 9.2 seconds left read as 10 and zero appears only when the time is used up.
    const int remain = static_cast<int>(std::ceil(std::max(total - TravelingElapsedTime, 0.0f)));
    // The remembered value starts at -1, which the clamped remainder cannot be, so the first call
    // always writes the text.
    if (remain == _shownRemain) {
        return;
    }
    _shownRemain = remain;
    TravelingRemainTimeText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

void TravelingUI::RefreshGold() {
    if (GoldCollectedText) {
        GoldCollectedText->SetText(StringExtensions::ToCurrenyString(VisibleCollectedGold));
    }
}

void TravelingUI::OnStartButton() {
    if (IsTraveling()) {
        ShowInputLockedWhileTraveling();
        return;
    }
    // Energy is checked again at the press, since it may have changed after the cost was coloured.
    if (Profile().Traveling().IsEnoughEnergy(SelectedMultiplier().EnergyCost)) {
        StartTraveling();
        return;
    }
    ShowNotEnoughEnergy();
}

void TravelingUI::OnPrevMultiplierButton() {
    if (IsTraveling()) {
        ShowInputLockedWhileTraveling();
        return;
    }
    SetMultiplierIndex(SelectedMultiplierIndex - 1);
}

void TravelingUI::OnNextMultiplierButton() {
    if (IsTraveling()) {
        ShowInputLockedWhileTraveling();
        return;
    }
    SetMultiplierIndex(SelectedMultiplierIndex + 1);
}

void TravelingUI::OnAfkChestButton() {
    if (IsTraveling()) {
        ShowInputLockedWhileTraveling();
        return;
    }
    AfkChestUI::Open();
}

// The close buttons and the CloseButton::IHandler interface both arrive here, so neither route
// closes the window during a journey.
void TravelingUI::Close() {
    if (IsTraveling()) {
        ShowInputLockedWhileTraveling();
        return;
    }
    ModalWindow->Close();
}

/// One message at a time: taps while it shows add none.
void TravelingUI::ShowInputLockedWhileTraveling() {
    if (InputLockedMessage) {
        return;
    }
    InputLockedMessage = UI::ShowGlobalMessage(Localized("traveling_ui.input_locked_while_traveling"));
}

void TravelingUI::ShowNotEnoughEnergy() {
    UI::ShowGlobalMessage(Localized("traveling_ui.not_enough_energy_to_start"));
}

void TravelingUI::StartTraveling() {
    TravelingComponent& traveling = Profile().Traveling();
    const TravelingConfig::MultiplierData selected = SelectedMultiplier();
    // A refusal leaves the window as it was: the counters are reset and the battle view started
    // only after the component has accepted.
    if (!traveling.StartTraveling(selected.Multiplier, selected.EnergyCost)) {
        return;
    }
    CollectedGold = 0;
    VisibleCollectedGold = 0;
    PrevVisibleCollectedGold = 0;
    TravelingElapsedTime = 0.0f;
    CollectEffectRemainTime = 0.0f;
    // Comes after the counters are zeroed, so gold the battle view reports straight away is not
    // wiped.
    if (TravelingBattleUI) {
        TravelingBattleUI->StartTraveling(traveling.GetGoldRewardAmount(selected.Multiplier));
    }
    RefreshAll();
}

void TravelingUI::EachFrame() {
    // The battle view goes first, so gold it adds during its update already counts in this frame's
    // number.
    if (TravelingBattleUI) {
        TravelingBattleUI->DoUpdate();
    }
    UpdateTraveling();
}

void TravelingUI::UpdateTraveling() {
    if (!IsTraveling()) {
        return;
    }
    const float deltaTime = engine::Time::Delta();
    if (CollectEffectRemainTime > 0.0f) {
        CollectEffectRemainTime -= deltaTime;
    }
    // The small floor avoids a division by zero when CollectEffectTime is 0; the share is then 0
    // and the full sum shows at once. The clamp also covers a remaining time that the last step
    // took below zero.
    const float share = std::clamp(CollectEffectRemainTime / std::max(CollectEffectTime, 0.0001f), 0.0f, 1.0f);
    const float shown =
        static_cast<float>(PrevVisibleCollectedGold) * share + static_cast<float>(CollectedGold) * (1.0f - share);
    VisibleCollectedGold = static_cast<int>(std::nearbyint(shown));
    TravelingElapsedTime += deltaTime;
    if (TravelingElapsedTime > static_cast<float>(Profile().Traveling().Config()->TravelingTime)) {
        // Completion redraws the whole window through RefreshAll, so the refreshes below are
        // skipped.
        CompleteTraveling();
        return;
    }
    RefreshTimer();
    RefreshGold();
}

// Restarts the roll from the number on screen, not from the last target, so a pickup during a
// running roll causes no jump: with 150 shown of 200, adding 50 rolls from 150 to 250.
void TravelingUI::AddTravelingCollectedGold(int amount) {
    CollectEffectRemainTime = CollectEffectTime;
    PrevVisibleCollectedGold = VisibleCollectedGold;
    CollectedGold += amount;
    RefreshGold();
}

// The component completes first because RefreshAll at the end reads its state to choose which
// widgets show and whether input stays locked. An empty result shows no rewards, but the window is
// reset all the same.
void TravelingUI::CompleteTraveling() {
    if (const Ref<ReceivedRewards> received = Profile().Traveling().CompleteTraveling()) {
        UI::ShowRewards(received.Get());
    }
    CollectedGold = 0;
    VisibleCollectedGold = 0;
    if (TravelingBattleUI) {
        TravelingBattleUI->CompleteTraveling();
    }
    RefreshAll();
}

}
