/*
 * Shows the first-week pass as a scrolling list of day cells and carries out collecting and
 * buying. Cells report taps to CollectDay, which asks the pass for the reward, shows it and
 * refreshes the screen; OnGetAll does the same for whatever is open. OnPurchase starts the
 * purchase and grants the paid rewards in its callback, which may run after the screen is gone.
 * Destroying the screen gives the pass its chance to complete.
 */
#include "meta/daily_rewards/FirstWeekPassUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/daily_rewards/DailyRewardsComponent.h"
#include "meta/daily_rewards/FirstWeekPassDayUI.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(FirstWeekPassUI, Component) {
    FIELD(MainRewardIcon).Optional();
    FIELD(DayCell);
    FIELD(Scroller);
    FIELD(PurchaseButtonContainer);
    FIELD(PurchaseButton);
    FIELD(PurchaseButtonText);
    FIELD(GetAllButton);
    METHOD(OnGetAll);
    METHOD(OnPurchase);
}

namespace {

constexpr int32_t Days = DailyRewardsComponent::DaysInWeek;

DailyRewardsFirstWeekPass& Pass(PlayerProfile& profile) {
    return profile.DailyRewards().FirstWeekPass();
}

}

void FirstWeekPassUI::WhenCreated() {
    PurchaseButton->onClick().Add(this, &FirstWeekPassUI::OnPurchase);
    GetAllButton->onClick().Add(this, &FirstWeekPassUI::OnGetAll);
    Scroller->SetSource(this);
}

void FirstWeekPassUI::WhenStarted() {
    // Must come before RefreshAll, which returns at once while the flag is false.
    IsStarted = true;
    Profile().DailyRewards().MarkSeenToday();
    RefreshAll();
    ScrollToDesiredDay();
}

void FirstWeekPassUI::WhenDestroyed() {
    // The screen may be torn down when there is no profile left to complete the pass on.
    if (HasProfile()) {
        // Completion ends IsVisible, and with it CanCollect. Left until closing, it lets the
        // screen keep working after the seventh free reward is taken.
        Pass(Profile()).TryComplete();
    }
}

void FirstWeekPassUI::RefreshAll() {
    if (!IsStarted) {
        return;
    }
    DailyRewardsFirstWeekPass& pass = Pass(Profile());
    if (MainRewardIcon) {
        if (const Ref<IReward> reward = pass.GetFreeReward(Days - 1)) {
            MainRewardIcon->SetSprite(reward->Icon());
        }
    }
    PurchaseButtonContainer->SetActive(!pass.Purchased());
    PurchaseButtonText->SetText(Purchaser::GetPrice(pass.Tier()));
    // Reloading at the current position keeps the list where the player left it after a
    // collection.
    Scroller->ReloadData(Scroller->NormalizedScrollPosition());
    GetAllButton->SetActive(pass.CanCollect());
}

void FirstWeekPassUI::ScrollToDesiredDay() {
    const int32_t first = Pass(Profile()).GetFirstUncollectedDay();
    // With nothing left to collect the index is -1, and the list goes to the last day instead.
    Scroller->JumpToDataIndex(first < 0 ? Days - 1 : first);
}

void FirstWeekPassUI::CollectDay(int32_t dayIndex, bool paid, Handle<engine::Transform> fxParent) {
    DailyRewardsFirstWeekPass& pass = Pass(Profile());
    const Ref<ReceivedRewards> received = paid ? pass.CollectPaid(dayIndex) : pass.CollectFree(dayIndex);
    UI::ShowRewards(received.Get(), {}, {}, false, fxParent);
    RefreshAll();
}

void FirstWeekPassUI::OnGetAll() {
    DailyRewardsFirstWeekPass& pass = Pass(Profile());
    const Ref<ReceivedRewards> all = New<ReceivedRewards>();
    // Collects each day's free reward and then its paid one, merging them so that a single rewards
    // display covers everything.
    for (int32_t day = 0; day < Days; ++day) {
        if (pass.IsDayUnlocked(day) && !pass.IsDayCollected(day)) {
            if (const Ref<ReceivedRewards> received = pass.CollectFree(day)) {
                all->Add(*received);
            }
        }
        if (pass.Purchased() && pass.IsPaidUnlocked(day) && !pass.IsPaidCollected(day)) {
            if (const Ref<ReceivedRewards> received = pass.CollectPaid(day)) {
                all->Add(*received);
            }
        }
    }
    UI::ShowRewards(all.Get(), {}, {}, false, &GetAllButton->GetTransform());
    RefreshAll();
}

void FirstWeekPassUI::OnPurchase() {
    const Ref<FirstWeekPassConfig>& product = Pass(Profile()).PassConfig();
    if (!product) {
        return;
    }
    Purchaser::Buy(product, {}, Pass(Profile()).Tier(),
                   [screen = Handle<FirstWeekPassUI>(this)](const Ref<Purchaser::Purchase>& purchase) {
                       // Without a purchase nothing is granted and the pass stays as it was.
                       if (!purchase) {
                           return true;
                       }
                       // The grant goes through the component, so that it holds when the screen is gone.
                       const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
                       if (!profile) {
                           return true;
                       }
                       // Grants the paid rewards of days already open in one go: bought with three
                       // days open, it yields day indices 0 to 2, and later ones are collected as
                       // they open.
                       const Ref<ReceivedRewards> received = Pass(*profile).Purchase();
                       UI::ShowRewards(received.Get());
                       // The refresh hides the purchase button and unlocks the paid rewards in the
                       // cells.
                       if (screen) {
                           screen->RefreshAll();
                       }
                       return true;
                   });
}

// Fixed by the length of the week, not by the number of stages in the config.
int FirstWeekPassUI::GetNumberOfCells() {
    return Days;
}

float FirstWeekPassUI::GetCellViewSize(int) {
    // All cells take their height from the linked template cell.
    return DayCell->GetRectTransform().Size().Y;
}

Handle<engine::ListCell> FirstWeekPassUI::GetCellView(engine::RecyclingList& list, int dataIndex) {
    // The list may hand back a cell that showed another day, so SetTo has to set its whole state.
    const Handle<FirstWeekPassDayUI> cell = list.GetCellView(DayCell);
    cell->SetTo(dataIndex,
                [screen = Handle<FirstWeekPassUI>(this)](int32_t day, bool paid, Handle<engine::Transform> fxParent) {
                    if (screen) {
                        screen->CollectDay(day, paid, fxParent);
                    }
                });
    return cell;
}

}
