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

void RouletteUI::WhenCreated() {
    RouletteComponent& event = Profile().Roulette();
    event.OnPopupOpened();
    Highlight.SelectedIndex = event.LastRewardIndex();
    Highlight.ConfirmTime = SpinAnimSettings.ConfirmTime;
    DoubleTap.Interval = DoubleTapInterval;
    SpinFreeButton->onClick().Add(this, &RouletteUI::PerformFreeSpins);
    SpinChipsButton->onClick().Add(this, &RouletteUI::PerformChipsSpins);
    ShopButton->onClick().Add(this, &RouletteUI::OpenShopPopup);
    if (InfoButton) {
        InfoButton->onClick().Add(this, &RouletteUI::OpenInfoPopup);
    }
    SkipAnimationsButton->onClick().Add(this, &RouletteUI::SwitchSkipAnimations);
    for (const Handle<game::Button>& button : CloseButtons) {
        button->onClick().Add(this, &RouletteUI::Close);
    }
    for (const Handle<game::Button>& button : DoubleTapButtons) {
        button->onClick().Add(this, &RouletteUI::ProcessDoubleTap);
    }
    UI::OnPopupClosed.Add(this, &RouletteUI::RefreshAll);
}

void RouletteUI::WhenStarted() {
    RefreshAll();
    AttemptRewardsListUi->ScrollToNotCollectedReward();
}

void RouletteUI::WhenDestroyed() {
    if (HasProfile()) {
        Profile().Roulette().OnPopupClosed();
    }
    UI::OnPopupClosed.Remove(this, &RouletteUI::RefreshAll);
}

void RouletteUI::EachFrame() {
    DoubleTap.Tick(engine::Time::UnscaledDelta());
    Highlight.StepSpin(engine::Time::Delta());
    if (Highlight.StepConfirm(engine::Time::Delta())) {
        CompleteConfirmAnimation();
    }
    RefreshTimer();
}

// --- Refreshing -----------------------------------------------------------------------------------------------------

void RouletteUI::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    RouletteComponent& event = Profile().Roulette();
    const std::vector<WeightedRewardData> slots = event.GetRewards();
    const bool idle = !InteractionLockedByAnimation();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(slots.size()) && index < Highlight.Count();
         ++index) {
        const Handle<RouletteRewardUI>& view = RewardUis[static_cast<std::size_t>(index)];
        view->SetTo(slots[static_cast<std::size_t>(index)]);
        if (idle) {
            view->SetSelected(index == RouletteSpinAnimation::Wrap(Highlight.SelectedIndex, Highlight.Count()));
        }
    }
    const Handle<RouletteUI> self = this;
    AttemptRewardsListUi->Refresh([self](std::int32_t index) {
        if (self) {
            self->CollectAttemptReward(index);
        }
    });
    SkipAnimationsButton->TurnOn(event.SkipAnimations());
    RefreshChipsAmount();
    RefreshSpinButtons();
    RefreshTimer();
}

void RouletteUI::RefreshTimer() {
    const int remain = Profile().Roulette().RemainTime();
    if (remain < 1) {
        TimerText->SetText(Localized("common.finished"));
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

std::int32_t RouletteUI::VisibleChipsAmount() const {
    const std::int32_t chips = Profile().Roulette().Chips();
    if (HasSpinsToPerform() && !IsPerformingFreeSpins) {
        return chips - PerformSpinsCount;
    }
    return chips;
}

void RouletteUI::RefreshChipsAmount() {
    ChipsAmountText->SetText(std::to_string(VisibleChipsAmount()));
}

void RouletteUI::RefreshSpinButtons() {
    const RouletteComponent& event = Profile().Roulette();
    SpinFreeContainer->SetActive(false);
    SpinChipsContainer->SetActive(false);
    if (event.CanPerformFreeAttempt()) {
        SpinFreeContainer->SetActive(true);
        SpinAttemptsText->SetText(Localized("roulette.perform_spin_count", event.GetMaxFreeAttemptsCanPerform()));
        return;
    }
    SpinChipsContainer->SetActive(true);
    const std::int32_t count = std::max(1, event.GetMaxChipsAttemptsCanPerform());
    SpinAttemptsText->SetText(Localized("roulette.perform_spin_count", count));
    SpinChipsButtonText->SetText(PriceColorExtension::PriceWithColor(
        engine::Format("{0}/{1}", VisibleChipsAmount(), count), event.CanPerformChipsAttempt()));
}

void RouletteUI::RefreshWhenSpinAnimationStarted() {
    RefreshChipsAmount();
    RefreshSpinButtons();
}

// --- Player actions -------------------------------------------------------------------------------------------------

bool RouletteUI::InteractionLockedByAnimation() const {
    return HasSpinsToPerform() || Highlight.IsBusy();
}

bool RouletteUI::IsInteractionBlocked() {
    ProcessDoubleTap();
    return InteractionLockedByAnimation();
}

void RouletteUI::PerformFreeSpins() {
    if (IsInteractionBlocked()) {
        return;
    }
    const RouletteComponent& event = Profile().Roulette();
    if (!event.CanPerformFreeAttempt()) {
        return;
    }
    IsPerformingFreeSpins = true;
    PerformSpinsCount = event.GetMaxFreeAttemptsCanPerform();
    PerformSpinsIfNeeded();
}

void RouletteUI::PerformChipsSpins() {
    if (IsInteractionBlocked()) {
        return;
    }
    const RouletteComponent& event = Profile().Roulette();
    if (!event.CanPerformChipsAttempt()) {
        UI::OpenRouletteDiscount();
        return;
    }
    IsPerformingFreeSpins = false;
    PerformSpinsCount = event.GetMaxChipsAttemptsCanPerform();
    PerformSpinsIfNeeded();
}

void RouletteUI::OpenShopPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    UI::OpenRouletteDiscount();
}

void RouletteUI::OpenInfoPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    UI::ShowPopup(InfoPopupTemplate);
}

void RouletteUI::CollectAttemptReward(std::int32_t index) {
    if (IsInteractionBlocked()) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Roulette().CollectAttemptsReward(index);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    RefreshAll();
}

void RouletteUI::Close() {
    if (IsInteractionBlocked()) {
        return;
    }
    ModalWindow->Close();
}

void RouletteUI::SwitchSkipAnimations() {
    DoubleTap.Disarm();
    RouletteComponent& event = Profile().Roulette();
    event.SwitchSkipAnimations();
    SkipAnimationsButton->TurnOn(event.SkipAnimations());
    if (event.SkipAnimations() && Highlight.SpinAnimData.IsProcessing) {
        Highlight.JumpToConfirm();
    }
}

void RouletteUI::ProcessDoubleTap() {
    if (HasSpinsToPerform()) {
        if (DoubleTap.Tap()) {
            SkipAnimationsOnce = true;
            if (Highlight.SpinAnimData.IsProcessing) {
                Highlight.JumpToConfirm();
            }
        }
        return;
    }
    if (Highlight.SpinAnimData.IsProcessing) {
        if (DoubleTap.Tap()) {
            Highlight.JumpToConfirm();
        }
        return;
    }
    if (Highlight.ConfirmAnimData.IsProcessing) {
        DoubleTap.Tap();
    }
}

void RouletteUI::CancelDoubleTap() {
    DoubleTap.Disarm();
}

// --- The spin queue -------------------------------------------------------------------------------------------------

bool RouletteUI::CanPerformQueuedKind() const {
    const RouletteComponent& event = Profile().Roulette();
    return IsPerformingFreeSpins ? event.CanPerformFreeAttempt() : event.CanPerformChipsAttempt();
}

RouletteComponent::AttemptResult RouletteUI::PerformQueuedKind() {
    RouletteComponent& event = Profile().Roulette();
    return IsPerformingFreeSpins ? event.PerformFreeAttempt() : event.PerformChipsAttempt();
}

void RouletteUI::PerformSpinsIfNeeded() {
    if (!HasProfile() || PerformSpinsCount <= 0) {
        return;
    }
    if (Profile().Roulette().SkipAnimations() || SkipAnimationsOnce) {
        SkipAnimationsOnce = false;
        PerformAllSpins();
        return;
    }
    PerformAnimatedSpin();
}

void RouletteUI::PerformAnimatedSpin() {
    if (!CanPerformQueuedKind()) {
        PerformSpinsCount = 0;
        RefreshAll();
        return;
    }
    PerformSpinsCount -= 1;
    const RouletteComponent::AttemptResult result = PerformQueuedKind();
    RefreshChipsAmount();
    RefreshSpinButtons();
    StartSpinAnimation(result.RewardIndex, result.ReceivedRewards);
}

void RouletteUI::PerformAllSpins() {
    std::vector<std::int32_t> indexes;
    const Ref<ReceivedRewards> merged = New<ReceivedRewards>();
    std::int32_t performed = 0;
    while (performed < PerformSpinsCount && CanPerformQueuedKind()) {
        const RouletteComponent::AttemptResult result = PerformQueuedKind();
        performed += 1;
        if (std::find(indexes.begin(), indexes.end(), result.RewardIndex) == indexes.end()) {
            indexes.push_back(result.RewardIndex);
        }
        if (result.ReceivedRewards) {
            merged->Add(*result.ReceivedRewards);
        }
    }
    PerformSpinsCount = 0;
    if (performed == 0) {
        RefreshAll();
        return;
    }
    RefreshChipsAmount();
    RefreshSpinButtons();
    Highlight.SetSelected(Highlight.SelectedIndex, false);
    Highlight.StartConfirm(std::move(indexes), merged);
}

// --- The highlight --------------------------------------------------------------------------------------------------

void RouletteUI::StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards) {
    Highlight.FinishSpin();
    Highlight.ConfirmAnimData = {};
    if (SpinSound) {
        SpinSound->PlaySound();
    }
    const float speed = SpinAnimSettings.Speed;
    const float stopTime = SpinAnimSettings.StopTime;
    const auto count = static_cast<float>(std::max(1, Highlight.Count()));
    const float distance = RouletteSpinAnimation::Distance(speed, SpinAnimSettings.SpinTime, stopTime);
    const float before = static_cast<float>(stopIndex) - distance;
    // The position at or below that point which shows the slot highlighted now.
    float start = static_cast<float>(Highlight.SelectedIndex) + count * std::floor(before / count);
    if (before < start) {
        start -= count;
    }
    const float spinTime = SpinAnimSettings.SpinTime + (speed > 0 ? (before - start) / speed : 0.0f);
    Highlight.Start(start, spinTime, speed, stopTime, stopIndex, std::move(rewards));
}

void RouletteUI::CompleteConfirmAnimation() {
    Highlight.SelectedIndex = Profile().Roulette().LastRewardIndex();
    Highlight.SettleConfirmed(Highlight.SelectedIndex);
    const Ref<ReceivedRewards> rewards = Highlight.ConfirmAnimData.ReceivedRewards;
    const Handle<RouletteUI> self = this;
    const auto runQueue = [self] {
        if (self) {
            self->PerformSpinsIfNeeded();
        }
    };
    RefreshAll();
    Highlight.ConfirmAnimData = {};
    if (rewards && !rewards->GetList().empty()) {
        UI::ShowRewards(rewards.Get(), {}, runQueue);
    } else {
        runQueue();
    }
}

}
