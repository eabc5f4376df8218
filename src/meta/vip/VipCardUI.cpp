/*
 * Fills one VIP card from its config entry and keeps its times and buttons current. Init draws
 * everything and starts a one-second repeat of UpdateTimer, which reads the player's record and
 * switches between the owned and the unowned look. OnClaim and a successful OnBuy call Init again,
 * so the card is redrawn from the changed record. Parts that are not set are skipped by the small
 * helpers.
 */
#include "meta/vip/VipCardUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/ListReward.h"
#include "meta/shop/IPrice.h"
#include "meta/vip/VipComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(VipCardUI, Component) {
    FIELD(PruchaseReward).Optional();
    FIELD(DailyReward).Optional();
    FIELD(DailyReward2).Optional();
    FIELD(IdleChestBonus).Optional();
    FIELD(EnergyBonus).Optional();
    FIELD(PatrolHours).Optional();
    FIELD(FreeSkillChangeInRollbackChain).Optional();
    FIELD(MaxShovelsBonus).Optional();
    FIELD(QuickMining).Optional();
    FIELD(Price).Optional();
    FIELD(PriceSale).Optional();
    FIELD(PriceSaleNew).Optional();
    FIELD(SaleNotification).Optional();
    FIELD(Timer).Optional();
    FIELD(TimerDaily).Optional();
    FIELD(Claimed).Optional();
    FIELD(ButtomClaim);
    FIELD(ButtomBuy);
    FIELD(PermanentObjects).Optional();
    FIELD(TimeObjects).Optional();
    METHOD(OnClaim);
    METHOD(OnBuy);
}

namespace {

// Takes the object itself; the template below takes a component and switches the object it sits
// on. Overload resolution prefers this one for a SceneObject handle.
void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void ShowIf(const Handle<T>& component, bool shown) {
    if (component) {
        component->GetSceneObject().SetActive(shown);
    }
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

void SetIcon(const Handle<ItemIconUI>& icon, const Ref<IReward>& reward) {
    if (!icon) {
        return;
    }
    // The icon is hidden when there is no reward, and Init is called just with a real one.
    icon->GetSceneObject().SetActive(reward != nullptr);
    if (reward) {
        icon->Init(reward);
    }
}

std::string RemainTime(int32_t seconds) {
    // A time already past is shown as zero: a reward due five seconds ago gives -5, which becomes
    // 0.
    return ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(seconds, 0));
}

}

void VipCardUI::Init(const VipConfig::Level& level) {
    // OnClaim and OnBuy pass the card's own Level, so level may refer to the very member assigned
    // here.
    Level = level;
    FillRewards();
    FillBonuses();
    FillPrice();
    UpdateTimer();
    // Init runs more than once on the same card, so the earlier repeat is cancelled first;
    // otherwise the repeats would add up.
    CancelCall(&VipCardUI::UpdateTimer);
    CallRepeating(1.0f, 1.0f, &VipCardUI::UpdateTimer);
}

void VipCardUI::FillRewards() {
    SetIcon(PruchaseReward, Level.PurchaseReward);
    // A list reward is spread over the two icons by position, and entries from the third on are
    // not shown. Any other reward takes the first icon and hides the second.
    const auto* list = Cast<ListReward>(Level.DailyReward.Get());
    if (!list) {
        SetIcon(DailyReward, Level.DailyReward);
        SetIcon(DailyReward2, nullptr);
        return;
    }
    // The size is checked before each access, so an empty list hides both icons and a list of one
    // hides the second.
    SetIcon(DailyReward, list->Rewards.empty() ? nullptr : list->Rewards[0]);
    SetIcon(DailyReward2, list->Rewards.size() < 2 ? nullptr : list->Rewards[1]);
}

void VipCardUI::FillBonuses() {
    SetText(IdleChestBonus, Localized("vip_ui.patrol_earning", Level.AfkChestGoldBonus));
    SetText(PatrolHours, Localized("vip_ui.patrol_hours", Level.AfkChestHours));
    SetText(EnergyBonus, Localized("vip_ui.max_energy", Level.MaxEnergyBonus));
    SetText(FreeSkillChangeInRollbackChain,
            Localized("vip_ui.free_skill_change", Level.FreeSkillChangeInRollbackChain));
    SetText(MaxShovelsBonus, Localized("vip_ui.max_shovels_bonus", Level.MaxShovelsBonus));
    ShowIf(QuickMining, Level.UnlockQuickMining);
}

void VipCardUI::FillPrice() {
    if (!HasProfile()) {
        return;
    }
    // Price and PriceSale receive the same regular amount; which of them shows depends on the
    // sale. Outside a sale the text of PriceSaleNew is left as it was, since that part is hidden.
    const VipComponent::VipPrice price = Profile().Vip().GetLevelPrice(Level.Index);
    const std::string regular = price.Price ? price.Price->AmountText() : std::string();
    SetText(Price, regular);
    SetText(PriceSale, regular);
    if (price.Sale()) {
        SetText(PriceSaleNew, price.NewPrice->AmountText());
    }
    ShowIf(SaleNotification, price.Sale());
    ShowIf(PriceSale, price.Sale());
    ShowIf(PriceSaleNew, price.Sale());
    ShowIf(Price, !price.Sale());
}

void VipCardUI::UpdateTimer() {
    if (!HasProfile()) {
        return;
    }
    const std::vector<VipComponent::VipData>& records = Profile().Vip().Levels();
    // The player may have fewer records than there are cards. An index beyond them is treated as a
    // card not owned, not as an error.
    const bool hasRecord = Level.Index >= 0 && Level.Index < static_cast<int32_t>(records.size());
    const VipComponent::VipData* record = hasRecord ? &records[Level.Index] : nullptr;
    if (record && record->IsActivated()) {
        const bool permanent = record->Permanent();
        // A permanent card has no end to count down to, so its text is emptied instead of showing
        // a time.
        SetText(Timer, permanent ? std::string() : Localized("vip_ui.time_left", RemainTime(record->GetRemainTime())));
        SetText(TimerDaily, RemainTime(record->GetDailyRewardRemainTime()));
        // Claim and Claimed are opposites while the card runs, and the buy button stays hidden
        // until it ends.
        ShowIf(ButtomClaim, record->CanCollect());
        ShowIf(Claimed, !record->CanCollect());
        ShowIf(ButtomBuy, false);
        ShowPermanence(permanent);
        return;
    }
    // For a card that is not running, the text and objects describe what buying would give: Days
    // of 30 shows the purchase text with 30 and the timed objects, while Days of 0 shows no text
    // and the permanent objects.
    SetText(Timer, Level.Days < 1 ? std::string() : Localized("vip_ui.purchase", Level.Days));
    ShowIf(Claimed, false);
    ShowIf(ButtomClaim, false);
    ShowIf(ButtomBuy, true);
    ShowPermanence(Level.Days < 1);
}

void VipCardUI::ShowPermanence(bool permanent) {
    for (const Handle<SceneObject>& object : PermanentObjects) {
        ShowIf(object, permanent);
    }
    for (const Handle<SceneObject>& object : TimeObjects) {
        ShowIf(object, !permanent);
    }
}

void VipCardUI::OnClaim() {
    if (!HasProfile()) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Vip().ClaimVipDailyReward(Level.Index);
    UI::ShowRewards(received.Get());
    // The claim moved the daily time, so the card is redrawn at once instead of on the next tick.
    Init(Level);
}

void VipCardUI::OnBuy() {
    if (!HasProfile()) {
        return;
    }
    // The card may be destroyed before the purchase reports back. The redraw needs it and is
    // guarded by the handle, while the rewards are shown through UI without it.
    const Handle<VipCardUI> self = this;
    Profile().Vip().PurchaseVipLevel(Level.Index, [self](const Ref<ReceivedRewards>& received) {
        if (received && self) {
            self->Init(self->Level);
        }
        UI::ShowRewards(received.Get());
    });
}

}
