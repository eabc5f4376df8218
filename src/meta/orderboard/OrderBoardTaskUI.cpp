/*
 * Draws one slot of the board, either as an order with its progress and reward or as an empty slot
 * counting down to its next order. Init stores the slot index and chooses between the two;
 * cancelling, skipping and the end of the countdown change the board first and then return to
 * Init. Collecting hides the slot's panels until a delayed refresh draws it again. Enabled views
 * also register in a list shared by all instances.
 */
#include "meta/orderboard/OrderBoardTaskUI.h"

#include "core/services/HapticService.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/ads/Ads.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ProgressBar.h"

#include <algorithm>

namespace game {

// Widgets marked optional are tested before use below; the others are used without a test and must
// be assigned.
DESCRIBE(OrderBoardTaskUI, Component) {
    FIELD(Icon);
    FIELD(Background).Optional();
    FIELD(BackgroundByDifficult).Optional();
    FIELD(Progress);
    FIELD(ProgressText);
    FIELD(TimerText);
    FIELD(Text);
    FIELD(SkipPrice);
    FIELD(Reward);
    FIELD(CloseButton);
    FIELD(ProgressPanel);
    FIELD(ClaimPanel);
    FIELD(DisabledPanel);
    FIELD(CustomClaim).Optional();
    FIELD(HideTaskTimeWhenCollect).Optional();
    METHOD(OnCollect);
    METHOD(OnCancel);
    METHOD(OnSkip);
}

namespace {

// The list is created on first use and holds handles, so an entry whose view has been destroyed
// tests as empty.
std::vector<Handle<OrderBoardTaskUI>>& Views() {
    static std::vector<Handle<OrderBoardTaskUI>> views;
    return views;
}

}

// Drops dead entries first. The result refers to the live list, which changes whenever a view is
// enabled or disabled, so copy it before doing either in a loop.
const std::vector<Handle<OrderBoardTaskUI>>& OrderBoardTaskUI::OpenViews() {
    std::erase_if(Views(), [](const Handle<OrderBoardTaskUI>& view) { return !view; });
    return Views();
}

void OrderBoardTaskUI::WhenEnabled() {
    UI::OnPopupsClosed.Add(this, &OrderBoardTaskUI::Refresh);
    Views().push_back(Handle<OrderBoardTaskUI>(this));
}

void OrderBoardTaskUI::WhenDisabled() {
    UI::OnPopupsClosed.Remove(this, &OrderBoardTaskUI::Refresh);
    std::erase(Views(), Handle<OrderBoardTaskUI>(this));
}

// RefreshAfterCollect subscribes too, outside the enable and disable pair, so the handler is
// removed here once more.
void OrderBoardTaskUI::WhenDestroyed() {
    UI::OnPopupsClosed.Remove(this, &OrderBoardTaskUI::Refresh);
}

void OrderBoardTaskUI::Init(int slotIndex) {
    SlotIndex = slotIndex;
    // Init runs many times on one view. Without this, countdowns would pile up, or one would go on
    // over a slot that now holds an order.
    CancelCall(&OrderBoardTaskUI::UpdateTimer);
    if (!HasProfile()) {
        return;
    }
    std::vector<OrderBoardComponent::Slot>& slots = Profile().OrderBoard().Slots();
    const OrderBoardComponent::Slot* slot =
        slotIndex >= 0 && slotIndex < static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(slotIndex)] : nullptr;
    const bool hasTask = slot && slot->Achievement;
    // A completed order shows both the claim and the progress panel; ShowTask then hides just the
    // bar.
    ClaimPanel->SetActive(hasTask && slot->Achievement->IsCompleted());
    DisabledPanel->SetActive(!hasTask);
    ProgressPanel->SetActive(hasTask);
    if (hasTask) {
        ShowTask();
    } else {
        ShowEmpty();
    }
}

// Needs a valid SlotIndex and an order in the slot, both established by Init. The static cast
// relies on the board's slots holding only achievements configured by its own Task class.
void OrderBoardTaskUI::ShowTask() {
    OrderBoardComponent& board = Profile().OrderBoard();
    const Achievement& achievement = *board.Slots()[static_cast<size_t>(SlotIndex)].Achievement;
    const auto& task = static_cast<const OrderBoardConfig::Task&>(*achievement.Config);
    Ref<Sprite> icon = task.Icon();
    // A type with its own icon overrides the task's, unless it returns null.
    if (const auto* custom = dynamic_cast<const IAchievementCustomIcon*>(task.TaskType.Get())) {
        if (Ref<Sprite> typeIcon = custom->GetIcon()) {
            icon = typeIcon;
        }
    }
    Icon->SetSprite(icon);
    Progress->SetMinValue(achievement.FromValue);
    Progress->SetMaxValue(achievement.RequiredAmount);
    Progress->SetValueWithoutNotify(achievement.Value);
    ProgressText->SetText(achievement.ProgressText());
    Text->SetText(achievement.Description());
    // The reward is asked of the slot, since the task configuration cannot supply one.
    Reward->Init(board.GetReward(SlotIndex));
    CloseButton->SetActive(!achievement.IsCompleted());
    if (Background && !BackgroundByDifficult.empty()) {
        const int last = static_cast<int>(BackgroundByDifficult.size()) - 1;
        // The clamp lets a short list serve every difficulty: with two backgrounds, Hard (2)
        // becomes index 1, the last sprite.
        const int index = std::clamp(static_cast<int>(task.TaskDifficulty), 0, last);
        Background->SetSprite(BackgroundByDifficult[static_cast<size_t>(index)]);
    }
    // An order for watching ads shows CustomClaim instead of the bar, however far it has come.
    const bool watchAds = IsWatchAdsTask();
    if (CustomClaim) {
        CustomClaim->SetActive(watchAds);
    }
    // A finished order's "Collect" stands where its bar was.
    Progress->GetSceneObject().SetActive(!watchAds && !achievement.IsCompleted());
}

void OrderBoardTaskUI::ShowEmpty() {
    const OrderBoardComponent::Slot& slot = Profile().OrderBoard().Slots()[static_cast<size_t>(SlotIndex)];
    SkipPrice->Init(static_cast<const IPrice&>(*Profile().OrderBoard().Config()->GetSkipPrice(slot.Timestamp)));
    // The repeating call first fires after a second, so the text is filled in at once here.
    UpdateTimer();
    CallRepeating(1.0f, 1.0f, &OrderBoardTaskUI::UpdateTimer);
}

void OrderBoardTaskUI::UpdateTimer() {
    if (!HasProfile()) {
        return;
    }
    OrderBoardComponent& board = Profile().OrderBoard();
    if (SlotIndex < 0 || SlotIndex >= static_cast<int>(board.Slots().size())) {
        return;
    }
    const int32_t timestamp = board.Slots()[static_cast<size_t>(SlotIndex)].Timestamp;
    // A slot is due only once its timestamp has passed: for timestamp 100, time 100 still shows
    // zero and time 101 gives -1, which ends the countdown.
    const int remain = timestamp - TimeComponent::Timestamp();
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(remain, 0)));
    // The price depends on the time left, so it is worked out again on each tick.
    SkipPrice->Init(static_cast<const IPrice&>(*board.Config()->GetSkipPrice(timestamp)));
    if (remain < 0) {
        CancelCall(&OrderBoardTaskUI::UpdateTimer);
        // The board must check its tasks before Init reads the slot, or the view would draw the
        // old empty state.
        board.CheckTasks();
        Init(SlotIndex);
    }
}

void OrderBoardTaskUI::OnCollect() {
    OrderBoardComponent& board = Profile().OrderBoard();
    // A null result covers an order that is not ready; for one about watching ads, the tap then
    // offers an ad.
    const Ref<ReceivedRewards> received = board.CollectReward(SlotIndex);
    if (received) {
        HapticService::Haptic(UI::Config().Haptic.CollectOrderTask);
        // Otherwise a popup closing during the effects would redraw the slot too early.
        // RefreshAfterCollect subscribes again.
        UI::OnPopupsClosed.Remove(this, &OrderBoardTaskUI::Refresh);
        UI::ShowFlyEffects(received.Get(), Handle<Transform>(&GetTransform()), true);
        SetBackgroundVisible(false);
        ProgressPanel->SetActive(false);
        ClaimPanel->SetActive(false);
        DisabledPanel->SetActive(false);
        CallAfter(HideTaskTimeWhenCollect, &OrderBoardTaskUI::RefreshAfterCollect);
        return;
    }
    if (!IsWatchAdsTask()) {
        return;
    }
    // The answer may come after the view is gone, hence the handle. A watched ad counts as 1
    // towards the achievements, and the second OnCollect either pays the reward or, if the order
    // needs more, asks for another ad: with 2 required, the first ad leaves it at 1.
    Ads::OnShowAds(OrderBoardComponent::AdsPlacement, [view = Handle<OrderBoardTaskUI>(this)](bool watched) {
        if (!watched || !view || !HasProfile()) {
            return;
        }
        Profile().Achievements().ProcessData(Achievements::WatchAds(), 1);
        view->OnCollect();
    });
}

void OrderBoardTaskUI::RefreshAfterCollect() {
    // Removing first keeps a single subscription even if the view was disabled and enabled again
    // during the wait.
    UI::OnPopupsClosed.Remove(this, &OrderBoardTaskUI::Refresh);
    UI::OnPopupsClosed.Add(this, &OrderBoardTaskUI::Refresh);
    Refresh();
}

void OrderBoardTaskUI::Refresh() {
    // Init does not restore the background hidden by OnCollect, so it is shown here.
    SetBackgroundVisible(true);
    Init(SlotIndex);
}

void OrderBoardTaskUI::OnCancel() {
    Profile().OrderBoard().Cancel(SlotIndex);
    // Redraws whatever the slot now holds, whether or not the board cancelled the order.
    Init(SlotIndex);
}

void OrderBoardTaskUI::OnSkip() {
    // A refused skip leaves the view alone and its countdown running.
    if (Profile().OrderBoard().Skip(SlotIndex)) {
        Init(SlotIndex);
    }
}

Handle<SceneObject> OrderBoardTaskUI::GetCloseButtonIfNeedSkip(const int* slotIndex) const {
    // A null pointer matches any slot; a pointer to 2 gets the button only from the view of slot
    // 2.
    if (!slotIndex || *slotIndex == SlotIndex) {
        return CloseButton;
    }
    return nullptr;
}

void OrderBoardTaskUI::SetBackgroundVisible(bool visible) {
    // Switches the background's parent, so everything else under that parent is hidden and shown
    // with it.
    if (Background && Background->GetTransform().Parent()) {
        Background->GetTransform().Parent()->GetSceneObject().SetActive(visible);
    }
}

// A missing profile, an index out of range and an empty slot all answer false, so callers need no
// checks of their own.
bool OrderBoardTaskUI::IsWatchAdsTask() const {
    if (!HasProfile()) {
        return false;
    }
    std::vector<OrderBoardComponent::Slot>& slots = Profile().OrderBoard().Slots();
    if (SlotIndex < 0 || SlotIndex >= static_cast<int>(slots.size())) {
        return false;
    }
    const Ref<Achievement>& achievement = slots[static_cast<size_t>(SlotIndex)].Achievement;
    if (!achievement) {
        return false;
    }
    const auto& task = static_cast<const OrderBoardConfig::Task&>(*achievement->Config);
    return Cast<Achievements::WatchAds>(task.TaskType) != nullptr;
}

}
