#include "meta/events/roulette_wheel/RouletteWheelUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/events/roulette_wheel/RouletteWheelAttemptItemsListUI.h"
#include "meta/events/roulette_wheel/RouletteWheelChancesUI.h"
#include "meta/events/roulette_wheel/RouletteWheelItemUI.h"
#include "meta/events/roulette_wheel/RouletteWheelMainItemUI.h"
#include "meta/menu/SelectRewardUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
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

namespace game {

DESCRIBE(RouletteWheelUI, Component) {
    FIELD(ModalWindow);
    FIELD(CloseButtons).Optional();
    FIELD(TimerText);
    FIELD(ChipsAmountText);
    FIELD(MainItemUi);
    FIELD(ItemUis);
    FIELD(AttemptItemsListUi);
    FIELD(SpinFreeContainer);
    FIELD(SpinFreeButton);
    FIELD(SpinAttemptsText);
    FIELD(SpinChipsContainer);
    FIELD(SpinChipsButton);
    FIELD(SpinChipsButtonText);
    FIELD(ShopButton);
    FIELD(ChancesButton).Optional();
    FIELD(ChangeRewardButton);
    FIELD(SkipAnimationsButton);
    FIELD(ChancesUITemplate).Optional();
    FIELD(Speed).Optional();
    FIELD(SpinTime).Optional();
    FIELD(StopTime).Optional();
    FIELD(ConfirmTime).Optional();
    FIELD(SoundFx).Optional();
    FIELD(InputBlockers).Optional();
    FIELD(DoubleTapInterval).Optional();
    FIELD(DoubleTapButtons).Optional();
    METHOD(PerformFreeSpins);
    METHOD(PerformChipsSpins);
    METHOD(OpenShopPopup);
    METHOD(OpenChancesPopup);
    METHOD(OpenChangeRewardPopup);
    METHOD(SwitchSkipAnimations);
    METHOD(ProcessDoubleTap);
    METHOD(CancelDoubleTap);
    METHOD(RefreshWhenSpinAnimationStarted);
    METHOD(Close);
}

std::int32_t RouletteWheelUI::PositionOf(const RouletteWheelComponent::AttemptResult& result) {
    return result.IsMainItem ? 0 : result.ItemIndex + 1;
}

// --- Life of the screen ---------------------------------------------------------------------------------------------

void RouletteWheelUI::WhenCreated() {
    Profile().RouletteWheel().OnPopupOpened();
    DoubleTap.Interval = DoubleTapInterval;
    SpinFreeButton->onClick().Add(this, &RouletteWheelUI::PerformFreeSpins);
    SpinChipsButton->onClick().Add(this, &RouletteWheelUI::PerformChipsSpins);
    ShopButton->onClick().Add(this, &RouletteWheelUI::OpenShopPopup);
    ChangeRewardButton->onClick().Add(this, &RouletteWheelUI::OpenChangeRewardPopup);
    if (ChancesButton) {
        ChancesButton->onClick().Add(this, &RouletteWheelUI::OpenChancesPopup);
    }
    SkipAnimationsButton->onClick().Add(this, &RouletteWheelUI::SwitchSkipAnimations);
    for (const Handle<game::Button>& button : CloseButtons) {
        button->onClick().Add(this, &RouletteWheelUI::Close);
    }
    for (const Handle<game::Button>& button : DoubleTapButtons) {
        button->onClick().Add(this, &RouletteWheelUI::ProcessDoubleTap);
    }
    UI::OnPopupClosed.Add(this, &RouletteWheelUI::RefreshAll);
}

void RouletteWheelUI::WhenStarted() {
    RefreshAll();
    AttemptItemsListUi->ScrollToNotCollectedReward();
}

void RouletteWheelUI::WhenDestroyed() {
    if (HasProfile()) {
        Profile().RouletteWheel().OnPopupClosed();
    }
    UI::OnPopupClosed.Remove(this, &RouletteWheelUI::RefreshAll);
}

void RouletteWheelUI::EachFrame() {
    const bool locked = InteractionLockedByAnimation();
    for (const Handle<SceneObject>& blocker : InputBlockers) {
        blocker->SetActive(locked);
    }
    DoubleTap.Tick(engine::Time::UnscaledDelta());
    StepSpinAnimation(engine::Time::Delta());
    StepConfirmAnimation(engine::Time::Delta());
    RefreshTimer();
}

// --- Refreshing -----------------------------------------------------------------------------------------------------

void RouletteWheelUI::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    RouletteWheelComponent& event = Profile().RouletteWheel();
    MainItemUi->Refresh();
    if (PositionCount() > 0) {
        ItemUis.front()->SetToMainItem();
    }
    const std::vector<WeightedRewardData> items = event.GetItems();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(items.size()) && index + 1 < PositionCount();
         ++index) {
        ItemUis[static_cast<std::size_t>(index + 1)]->SetTo(index, items[static_cast<std::size_t>(index)]);
    }
    const Handle<RouletteWheelUI> self = this;
    AttemptItemsListUi->Refresh([self](std::int32_t index) {
        if (self) {
            self->CollectAttemptItem(index);
        }
    });
    SkipAnimationsButton->TurnOn(event.SkipAnimations());
    RefreshChipsAmount();
    RefreshSpinButtons();
    RefreshTimer();
}

void RouletteWheelUI::RefreshTimer() {
    const int remain = Profile().RouletteWheel().RemainTime();
    if (remain < 1) {
        TimerText->SetText(Localized("common.finished"));
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

std::int32_t RouletteWheelUI::VisibleChipsAmount() const {
    const std::int32_t chips = Profile().RouletteWheel().Chips();
    if (HasSpinsToPerform() && !IsPerformingFreeSpins) {
        return std::max(0, chips - PerformSpinsCount);
    }
    return std::max(0, chips);
}

void RouletteWheelUI::RefreshChipsAmount() {
    ChipsAmountText->SetText(std::to_string(VisibleChipsAmount()));
}

void RouletteWheelUI::RefreshSpinButtons() {
    const RouletteWheelComponent& event = Profile().RouletteWheel();
    SpinFreeContainer->SetActive(false);
    SpinChipsContainer->SetActive(false);
    if (event.CanPerformFreeAttempt()) {
        SpinFreeContainer->SetActive(true);
        SpinAttemptsText->SetText(Localized("roulettewheel.perform_spin_count", event.GetMaxFreeAttemptsCanPerform()));
        return;
    }
    SpinChipsContainer->SetActive(true);
    const std::int32_t count = std::max(1, event.GetMaxChipsAttemptsCanPerform());
    SpinAttemptsText->SetText(Localized("roulettewheel.perform_spin_count", count));
    SpinChipsButtonText->SetText(PriceColorExtension::PriceWithColor(
        engine::Format("{0}/{1}", VisibleChipsAmount(), count), event.CanPerformChipsAttempt()));
}

void RouletteWheelUI::RefreshWhenSpinAnimationStarted() {
    RefreshChipsAmount();
    RefreshSpinButtons();
}

// --- Player actions -------------------------------------------------------------------------------------------------

bool RouletteWheelUI::InteractionLockedByAnimation() const {
    return HasSpinsToPerform() || SpinAnimation.IsProcessing || ConfirmAnimation.IsProcessing;
}

bool RouletteWheelUI::IsInteractionBlocked() {
    ProcessDoubleTap();
    return InteractionLockedByAnimation();
}

void RouletteWheelUI::PerformFreeSpins() {
    if (IsInteractionBlocked()) {
        return;
    }
    const RouletteWheelComponent& event = Profile().RouletteWheel();
    if (!event.CanPerformFreeAttempt()) {
        return;
    }
    IsPerformingFreeSpins = true;
    PerformSpinsCount = event.GetMaxFreeAttemptsCanPerform();
    PerformSpinsIfNeeded();
}

void RouletteWheelUI::PerformChipsSpins() {
    if (IsInteractionBlocked()) {
        return;
    }
    const RouletteWheelComponent& event = Profile().RouletteWheel();
    if (!event.CanPerformChipsAttempt()) {
        UI::OpenRouletteWheelDiscount();
        return;
    }
    IsPerformingFreeSpins = false;
    PerformSpinsCount = event.GetMaxChipsAttemptsCanPerform();
    PerformSpinsIfNeeded();
}

void RouletteWheelUI::OpenShopPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    UI::OpenRouletteWheelDiscount();
}

void RouletteWheelUI::OpenChancesPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    UI::ShowPopup(ChancesUITemplate);
}

void RouletteWheelUI::OpenChangeRewardPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    const RouletteWheelComponent& event = Profile().RouletteWheel();
    const Handle<SelectRewardUI> popup = UI::ShowPopup(UI::Config().UI.SelectRewardUI);
    if (!popup) {
        return;
    }
    const Handle<RouletteWheelUI> self = this;
    popup->Init(event.GetMainRewardsList(), event.GetMainItemReward(),
                [self](const Ref<IReward>& chosen) {
                    if (self) {
                        self->SelectMainItemReward(chosen);
                    }
                },
                true, {});
}

void RouletteWheelUI::SelectMainItemReward(const Ref<IReward>& reward) {
    RouletteWheelComponent& event = Profile().RouletteWheel();
    const std::vector<Ref<IReward>> rewards = event.GetMainRewardsList();
    const auto found = std::find(rewards.begin(), rewards.end(), reward);
    if (found == rewards.end()) {
        return;
    }
    event.SelectMainItemReward(static_cast<std::int32_t>(found - rewards.begin()));
    RefreshAll();
}

void RouletteWheelUI::CollectAttemptItem(std::int32_t index) {
    if (IsInteractionBlocked()) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().RouletteWheel().CollectAttemptItem(index);
    if (received) {
        UI::ShowRewards(received.Get());
    }
    RefreshAll();
}

void RouletteWheelUI::Close() {
    if (IsInteractionBlocked()) {
        return;
    }
    ModalWindow->Close();
}

void RouletteWheelUI::SwitchSkipAnimations() {
    DoubleTap.Disarm();
    RouletteWheelComponent& event = Profile().RouletteWheel();
    event.SwitchSkipAnimations();
    SkipAnimationsButton->TurnOn(event.SkipAnimations());
    if (event.SkipAnimations() && SpinAnimation.IsProcessing) {
        JumpToConfirm();
    }
}

void RouletteWheelUI::ProcessDoubleTap() {
    if (HasSpinsToPerform()) {
        if (DoubleTap.Tap()) {
            SkipAnimationsOnce = true;
            if (SpinAnimation.IsProcessing) {
                JumpToConfirm();
            }
        }
        return;
    }
    if (SpinAnimation.IsProcessing) {
        if (DoubleTap.Tap()) {
            JumpToConfirm();
        }
        return;
    }
    if (ConfirmAnimation.IsProcessing) {
        DoubleTap.Tap();
    }
}

void RouletteWheelUI::CancelDoubleTap() {
    DoubleTap.Disarm();
}

// --- The spin queue -------------------------------------------------------------------------------------------------

bool RouletteWheelUI::PerformQueuedKind(RouletteWheelComponent::AttemptResult& result) {
    RouletteWheelComponent& event = Profile().RouletteWheel();
    return IsPerformingFreeSpins ? event.PerformFreeAttempt(result) : event.PerformChipsAttempt(result);
}

void RouletteWheelUI::PerformSpinsIfNeeded() {
    if (!HasProfile() || PerformSpinsCount <= 0) {
        return;
    }
    if (Profile().RouletteWheel().SkipAnimations() || SkipAnimationsOnce) {
        SkipAnimationsOnce = false;
        PerformAllSpins();
        return;
    }
    PerformAnimatedSpin();
}

void RouletteWheelUI::PerformAnimatedSpin() {
    RouletteWheelComponent::AttemptResult result;
    if (!PerformQueuedKind(result)) {
        PerformSpinsCount = 0;
        RefreshAll();
        return;
    }
    PerformSpinsCount -= 1;
    RefreshChipsAmount();
    RefreshSpinButtons();
    StartSpinAnimation(PositionOf(result), result.ReceivedRewards);
}

void RouletteWheelUI::PerformAllSpins() {
    std::vector<std::int32_t> positions;
    const Ref<ReceivedRewards> merged = New<ReceivedRewards>();
    std::int32_t performed = 0;
    RouletteWheelComponent::AttemptResult result;
    while (performed < PerformSpinsCount && PerformQueuedKind(result)) {
        performed += 1;
        const std::int32_t position = PositionOf(result);
        if (std::find(positions.begin(), positions.end(), position) == positions.end()) {
            positions.push_back(position);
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
    StartConfirmAnimation(std::move(positions), merged);
}

// --- The highlight --------------------------------------------------------------------------------------------------

void RouletteWheelUI::SetPositionSelected(std::int32_t position, bool selected) {
    if (PositionCount() == 0) {
        return;
    }
    ItemUis[static_cast<std::size_t>(RouletteSpinAnimation::Wrap(position, PositionCount()))]->SetSelected(selected);
}

void RouletteWheelUI::StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards) {
    FinishSpinAnimation();
    ConfirmAnimation = {};
    if (SoundFx) {
        SoundFx->PlaySound();
    }
    const float distance = RouletteSpinAnimation::Distance(Speed, SpinTime, StopTime);
    const float start = static_cast<float>(stopIndex) - distance;
    SpinAnimation = {.IsProcessing = true,
                     .ElapsedTime = 0,
                     .SelectedIndex = RouletteSpinAnimation::RoundToEven(start),
                     .Speed = Speed,
                     .SpinTime = SpinTime,
                     .StopTime = StopTime,
                     .TotalTime = SpinTime + StopTime,
                     .Acceleration = RouletteSpinAnimation::Braking(Speed, StopTime),
                     .StartIndex = start,
                     .StopIndex = stopIndex,
                     .ReceivedRewards = std::move(rewards)};
    SelectedIndex = SpinAnimation.SelectedIndex;
    SetPositionSelected(SelectedIndex, true);
}

void RouletteWheelUI::StepSpinAnimation(float delta) {
    if (!SpinAnimation.IsProcessing) {
        return;
    }
    SpinAnimation.ElapsedTime += delta;
    if (SpinAnimation.ElapsedTime >= SpinAnimation.TotalTime) {
        JumpToConfirm();
        return;
    }
    const std::int32_t position = RouletteSpinAnimation::RoundToEven(SpinAnimation.Position());
    if (position == SelectedIndex || PositionCount() == 0) {
        return;
    }
    ItemUis[static_cast<std::size_t>(RouletteSpinAnimation::Wrap(SelectedIndex, PositionCount()))]->FadeOut();
    ItemUis[static_cast<std::size_t>(RouletteSpinAnimation::Wrap(position, PositionCount()))]->SetSelected(true);
    SelectedIndex = position;
    SpinAnimation.SelectedIndex = position;
}

void RouletteWheelUI::FinishSpinAnimation() {
    if (!SpinAnimation.IsProcessing) {
        return;
    }
    SetPositionSelected(SelectedIndex, false);
    SpinAnimation = {};
}

void RouletteWheelUI::JumpToConfirm() {
    const std::int32_t stopIndex = SpinAnimation.StopIndex;
    const Ref<ReceivedRewards> rewards = SpinAnimation.ReceivedRewards;
    StartConfirmAnimation({stopIndex}, rewards);
}

void RouletteWheelUI::StartConfirmAnimation(std::vector<std::int32_t> positions, Ref<ReceivedRewards> rewards) {
    FinishSpinAnimation();
    ConfirmAnimation = {.IsProcessing = true,
                        .ElapsedTime = 0,
                        .ConfirmTime = ConfirmTime,
                        .RewardIndexes = std::move(positions),
                        .ReceivedRewards = std::move(rewards)};
    for (const std::int32_t position : ConfirmAnimation.RewardIndexes) {
        if (position >= 0 && position < PositionCount()) {
            ItemUis[static_cast<std::size_t>(position)]->ConfirmSelected();
        }
    }
}

void RouletteWheelUI::StepConfirmAnimation(float delta) {
    if (!ConfirmAnimation.IsProcessing) {
        return;
    }
    ConfirmAnimation.ElapsedTime += delta;
    if (ConfirmAnimation.ElapsedTime >= ConfirmAnimation.ConfirmTime) {
        CompleteConfirmAnimation();
    }
}

void RouletteWheelUI::CompleteConfirmAnimation() {
    for (const std::int32_t position : ConfirmAnimation.RewardIndexes) {
        if (position >= 0 && position < PositionCount()) {
            ItemUis[static_cast<std::size_t>(position)]->SetSelected(false);
        }
    }
    const Ref<ReceivedRewards> rewards = ConfirmAnimation.ReceivedRewards;
    const Handle<RouletteWheelUI> self = this;
    const auto runQueue = [self] {
        if (self) {
            self->PerformSpinsIfNeeded();
        }
    };
    ConfirmAnimation = {};
    if (rewards && !rewards->GetList().empty()) {
        UI::ShowRewards(rewards.Get(), {}, runQueue);
    } else {
        runQueue();
    }
    RefreshAll();
}

}
