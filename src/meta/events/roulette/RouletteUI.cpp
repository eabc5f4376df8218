/*
 * Supplies the roulette's own steps to the shared spin screen it derives from: making one queued
 * spin, running the highlight to its slot and settling it there. The component decides the slot
 * and the reward first, and the animation then only plays towards that result. The highlight's
 * selected index is the shared state: it is seeded from the component's last reward index, gives
 * each new run its starting slot, and is read back from the component when the confirmation ends.
 * RefreshAll redraws slots, milestones and controls from the profile.
 */
#include "meta/events/roulette/RouletteUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/events/roulette/RouletteAttemptRewardsListUI.h"
#include "meta/events/roulette/RouletteRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/audio/SoundFx.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(RouletteUI::SpinAnimationSettings) {
    FIELD(Speed).Optional();
    FIELD(SpinTime).Optional();
    FIELD(StopTime).Optional();
    FIELD(ConfirmTime).Optional();
}

DESCRIBE(RouletteUI, Component) {
    FIELD(ModalWindow);
    FIELD(TimerText);
    FIELD(ChipsAmountText);
    FIELD(RewardUis);
    FIELD(AttemptRewardsListUi);
    FIELD(SpinFreeContainer);
    FIELD(SpinChipsContainer);
    FIELD(SpinChipsButtonText);
    FIELD(SpinAttemptsText);
    FIELD(CloseButtons).Optional();
    FIELD(SpinFreeButton);
    FIELD(SpinChipsButton);
    FIELD(InfoButton).Optional();
    FIELD(ShopButton);
    FIELD(SkipAnimationsButton);
    FIELD(InfoPopupTemplate).Optional();
    FIELD(SpinAnimSettings).Optional();
    FIELD(SpinSound).Optional();
    FIELD(DoubleTapInterval).Optional();
    FIELD(DoubleTapButtons).Optional();
    METHOD(PerformFreeSpins);
    METHOD(PerformChipsSpins);
    METHOD(OpenShopPopup);
    METHOD(OpenInfoPopup);
    METHOD(SwitchSkipAnimations);
    METHOD(ProcessDoubleTap);
    METHOD(CancelDoubleTap);
    METHOD(RefreshWhenSpinAnimationStarted);
    METHOD(Close);
}

// --- Life of the screen ---------------------------------------------------------------------------------------------

RouletteUI::RouletteUI() : RouletteSpinScreen(RewardUis) {}

RouletteComponent& RouletteUI::ScreenEvent() const {
    return Profile().Roulette();
}

void RouletteUI::OpenDiscount() const {
    UI::OpenRouletteDiscount();
}

void RouletteUI::PrepareScreen() {
    // RefreshAll marks the slot matching this index, so the screen opens with the last drawn slot
    // highlighted.
    Highlight.SelectedIndex = ScreenEvent().LastRewardIndex();
    Highlight.ConfirmTime = SpinAnimSettings.ConfirmTime;
    // The button is optional in the description, so a layout may leave it out.
    if (InfoButton) {
        InfoButton->onClick().Add(this, &RouletteUI::OpenInfoPopup);
    }
}

void RouletteUI::WhenStarted() {
    RefreshAll();
    AttemptRewardsListUi->ScrollToNotCollectedReward();
}

// --- Refreshing -----------------------------------------------------------------------------------------------------

void RouletteUI::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    RouletteComponent& event = Profile().Roulette();
    const std::vector<WeightedRewardData> slots = event.GetRewards();
    // While an animation holds the interaction lock, the highlight decides which slot is lit; a
    // refresh then updates the rewards but leaves the selection alone.
    const bool idle = !InteractionLockedByAnimation();
    // Stops at the shorter of the two lists: with 8 slots and a highlight count of 6, only the
    // first 6 are drawn.
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(slots.size()) && index < Highlight.Count();
         ++index) {
        const Handle<RouletteRewardUI>& view = RewardUis[static_cast<std::size_t>(index)];
        view->SetTo(slots[static_cast<std::size_t>(index)]);
        if (idle) {
            view->SetSelected(index == RouletteSpinAnimation::Wrap(Highlight.SelectedIndex, Highlight.Count()));
        }
    }
    AttemptRewardsListUi->Refresh(CollectAttemptAction());
    RefreshControls();
}

// --- Player actions -------------------------------------------------------------------------------------------------

void RouletteUI::OpenInfoPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    UI::ShowPopup(InfoPopupTemplate);
}

void RouletteUI::CollectAttemptReward(std::int32_t index) {
    CollectAttempt(index);
}

Ref<ReceivedRewards> RouletteUI::CollectFromEvent(std::int32_t index) {
    return Profile().Roulette().CollectAttemptsReward(index);
}

// --- The spin queue -------------------------------------------------------------------------------------------------

bool RouletteUI::PerformQueuedSpin(std::int32_t& position, Ref<ReceivedRewards>& rewards) {
    RouletteComponent& event = Profile().Roulette();
    // Checked again for each spin, because the queue was counted earlier and the chips or free
    // attempts may no longer cover it. On false, both output arguments stay untouched.
    const bool canPerform = IsPerformingFreeSpins ? event.CanPerformFreeAttempt() : event.CanPerformChipsAttempt();
    if (!canPerform) {
        return false;
    }
    // The attempt is performed here, before its highlight starts, so the animation can't change
    // the outcome.
    const RouletteComponent::AttemptResult result =
        IsPerformingFreeSpins ? event.PerformFreeAttempt() : event.PerformChipsAttempt();
    position = result.RewardIndex;
    rewards = result.ReceivedRewards;
    return true;
}

void RouletteUI::BeforeConfirmingAll() {
    Highlight.SetSelected(Highlight.SelectedIndex, false);
}

// --- The highlight --------------------------------------------------------------------------------------------------

void RouletteUI::StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards) {
    // The previous run is ended and its confirmation data dropped before the new start is worked
    // out from SelectedIndex.
    Highlight.FinishSpin();
    Highlight.ConfirmAnimData = {};
    if (SpinSound) {
        SpinSound->PlaySound();
    }
    const float speed = SpinAnimSettings.Speed;
    const float stopTime = SpinAnimSettings.StopTime;
    // At least one, so that the division by the count below holds with no slots.
    const auto count = static_cast<float>(std::max(1, Highlight.Count()));
    const float distance = RouletteSpinAnimation::Distance(speed, SpinAnimSettings.SpinTime, stopTime);
    // Works backwards from the stop slot: a run of the configured length would have to begin here,
    // which is rarely the slot lit now. With 8 slots, stopIndex 3 and a distance of 35, this gives
    // -32.
    const float before = static_cast<float>(stopIndex) - distance;
    // The position at or below that point which shows the slot highlighted now.
    float start = static_cast<float>(Highlight.SelectedIndex) + count * std::floor(before / count);
    // Continuing with slot 5 lit: the floor gives 5 - 32 = -27, which is past -32, so one more lap
    // back makes it -35. That position still shows slot 5.
    if (before < start) {
        start -= count;
    }
    // The gap is covered at full speed by lengthening the spin: 3 slots at speed 20 add 0.15 s. A
    // zero speed adds nothing and avoids the division.
    const float spinTime = SpinAnimSettings.SpinTime + (speed > 0 ? (before - start) / speed : 0.0f);
    Highlight.Start(start, spinTime, speed, stopTime, stopIndex, std::move(rewards));
}

void RouletteUI::CompleteConfirmAnimation() {
    // Takes the index from the component again, so the selection ends on the slot of the last
    // performed spin.
    Highlight.SelectedIndex = Profile().Roulette().LastRewardIndex();
    Highlight.SettleConfirmed(Highlight.SelectedIndex);
    // Held in a local because ConfirmAnimData is cleared before the rewards are shown and the
    // queue goes on.
    const Ref<ReceivedRewards> rewards = Highlight.ConfirmAnimData.ReceivedRewards;
    RefreshAll();
    Highlight.ConfirmAnimData = {};
    ShowRewardsThenRunQueue(rewards);
}

}
