/*
 * Runs the wheel screen through overrides of RouletteSpinScreen. PerformQueuedSpin makes one
 * attempt on the event and hands back a stop position with its rewards, StartSpinAnimation runs
 * the highlight to that position, and CompleteConfirmAnimation shows the rewards and lets the
 * queue go on. The views in ItemUis and the stop positions share one numbering with the main item
 * at 0, so an item's index is shifted by one wherever it becomes a position.
 */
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

// ItemIndex is ignored for the main item. Otherwise an ItemIndex of 2 gives position 3, the same
// shift RefreshAll uses to fill ItemUis, so the two must change together.
std::int32_t RouletteWheelUI::PositionOf(const RouletteWheelComponent::AttemptResult& result) {
    return result.IsMainItem ? 0 : result.ItemIndex + 1;
}

// --- Life of the screen ---------------------------------------------------------------------------------------------

RouletteWheelUI::RouletteWheelUI() : RouletteSpinScreen(ItemUis) {}

RouletteWheelComponent& RouletteWheelUI::ScreenEvent() const {
    return Profile().RouletteWheel();
}

void RouletteWheelUI::OpenDiscount() const {
    UI::OpenRouletteWheelDiscount();
}

void RouletteWheelUI::PrepareScreen() {
    // The highlight keeps its own copy of the confirm time, so a later change to the field does
    // not reach it.
    Highlight.ConfirmTime = ConfirmTime;
    ChangeRewardButton->onClick().Add(this, &RouletteWheelUI::OpenChangeRewardPopup);
    if (ChancesButton) {
        ChancesButton->onClick().Add(this, &RouletteWheelUI::OpenChancesPopup);
    }
}

void RouletteWheelUI::WhenStarted() {
    // The refresh comes first because the scroll needs a list that is already filled.
    RefreshAll();
    AttemptItemsListUi->ScrollToNotCollectedReward();
}

void RouletteWheelUI::EachFrame() {
    // The blockers are set anew each frame from the animation lock, before the base class does its
    // own work for the frame.
    BlockInput(InputBlockers, InteractionLockedByAnimation());
    RouletteSpinScreen::EachFrame();
}

// --- Refreshing -----------------------------------------------------------------------------------------------------

void RouletteWheelUI::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    RouletteWheelComponent& event = Profile().RouletteWheel();
    MainItemUi->Refresh();
    // With no views at all, front() would be undefined, hence the check.
    if (PositionCount() > 0) {
        ItemUis.front()->SetToMainItem();
    }
    const std::vector<WeightedRewardData> items = event.GetItems();
    // Stops at the shorter of the two lists. With 8 items and 9 views items 0 to 7 fill views 1 to
    // 8; with only 6 views items 5 to 7 are not shown, and with more views than items the extra
    // ones are left as they were.
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(items.size()) && index + 1 < PositionCount();
         ++index) {
        ItemUis[static_cast<std::size_t>(index + 1)]->SetTo(index, items[static_cast<std::size_t>(index)]);
    }
    AttemptItemsListUi->Refresh(CollectAttemptAction());
    RefreshControls();
}

// --- Player actions -------------------------------------------------------------------------------------------------

void RouletteWheelUI::OpenChancesPopup() {
    if (IsInteractionBlocked()) {
        return;
    }
    UI::ShowPopup(ChancesUITemplate);
}

void RouletteWheelUI::OpenChangeRewardPopup() {
    const RouletteWheelComponent& event = Profile().RouletteWheel();
    // The choice comes back through the callback as a reward, not an index, so
    // SelectMainItemReward has to look it up again.
    OpenMainRewardChoice(event.GetMainRewardsList(), event.GetMainItemReward(),
                         [this](const Ref<IReward>& chosen) { SelectMainItemReward(chosen); });
}

void RouletteWheelUI::SelectMainItemReward(const Ref<IReward>& reward) {
    RouletteWheelComponent& event = Profile().RouletteWheel();
    const std::int32_t index = IndexOfReward(event.GetMainRewardsList(), reward);
    // A negative index means there is no entry to select, so the event and the screen stay as they
    // are.
    if (index < 0) {
        return;
    }
    event.SelectMainItemReward(index);
    RefreshAll();
}

void RouletteWheelUI::CollectAttemptItem(std::int32_t index) {
    CollectAttempt(index);
}

Ref<ReceivedRewards> RouletteWheelUI::CollectFromEvent(std::int32_t index) {
    return Profile().RouletteWheel().CollectAttemptItem(index);
}

// --- The spin queue -------------------------------------------------------------------------------------------------

bool RouletteWheelUI::PerformQueuedSpin(std::int32_t& position, Ref<ReceivedRewards>& rewards) {
    RouletteWheelComponent& event = Profile().RouletteWheel();
    RouletteWheelComponent::AttemptResult result;
    // The kind of spin comes from the screen's state, so one queue function serves both free and
    // chips spins.
    const bool performed = IsPerformingFreeSpins ? event.PerformFreeAttempt(result) : event.PerformChipsAttempt(result);
    // On failure position and rewards are left untouched; the caller may use them only after true.
    if (!performed) {
        return false;
    }
    position = PositionOf(result);
    rewards = result.ReceivedRewards;
    return true;
}

// --- The highlight --------------------------------------------------------------------------------------------------

void RouletteWheelUI::StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards) {
    // The previous spin is finished and its confirm data cleared before the new run starts, so
    // nothing of it carries over.
    Highlight.FinishSpin();
    Highlight.ConfirmAnimData = {};
    if (SoundFx) {
        SoundFx->PlaySound();
    }
    // The run is not aligned to the highlight of the moment: it starts the run's distance before the stop.
    const float start = static_cast<float>(stopIndex) - RouletteSpinAnimation::Distance(Speed, SpinTime, StopTime);
    // With a stop at 3 and a distance of 45 the run starts at -42, so a negative start is normal
    // here. The rewards travel with the run until they are shown.
    Highlight.Start(start, SpinTime, Speed, StopTime, stopIndex, std::move(rewards));
}

void RouletteWheelUI::CompleteConfirmAnimation() {
    Highlight.SettleConfirmed(-1);
    // The rewards are copied out before the confirm data is reset, since the reset would drop
    // them. The reset in turn comes before the queue goes on, so it cannot wipe the data of a
    // following spin.
    const Ref<ReceivedRewards> rewards = Highlight.ConfirmAnimData.ReceivedRewards;
    Highlight.ConfirmAnimData = {};
    ShowRewardsThenRunQueue(rewards);
    RefreshAll();
}

}
