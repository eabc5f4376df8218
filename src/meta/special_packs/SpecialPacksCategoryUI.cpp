/*
 * Fills the panel of one category from its running pack and passes button presses to the callbacks
 * given by its owner. SetTo stores the index and callbacks, draws the pack and starts a repeating
 * timer that keeps the remaining time current. The panel can be reused for another category, since
 * the buttons and the timer read the stored CategoryIndex when they fire. Buying and collecting
 * are left to the callbacks.
 */
#include "meta/special_packs/SpecialPacksCategoryUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/special_packs/SpecialPacksComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(SpecialPacksCategoryUI, Component) {
    FIELD(Title);
    FIELD(Description);
    FIELD(DiscountValue);
    FIELD(RemainTime);
    FIELD(Back);
    FIELD(MainIcon);
    FIELD(RewardsContainer);
    FIELD(BuyButton);
    FIELD(PriceText);
    FIELD(DailyRewardButton);
    FIELD(DailyRewardButtonContainer);
}

// The click handlers are added once here and not in SetTo, which can run many times and would
// otherwise stack them.
void SpecialPacksCategoryUI::WhenCreated() {
    RewardUis.Init(RewardsContainer);
    BuyButton->onClick().Add(this, &SpecialPacksCategoryUI::OnBuy);
    DailyRewardButton->onClick().Add(this, &SpecialPacksCategoryUI::OnDailyReward);
}

void SpecialPacksCategoryUI::OnBuy() {
    if (BuyAction) {
        BuyAction(CategoryIndex);
    }
}

void SpecialPacksCategoryUI::OnDailyReward() {
    if (DailyRewardAction) {
        // The button's transform goes along so that the receiver knows where on the screen the
        // reward was taken.
        DailyRewardAction(CategoryIndex, Handle<Transform>(&DailyRewardButton->GetTransform()));
    }
}

void SpecialPacksCategoryUI::SetTo(int categoryIndex, std::function<void(int)> buyAction,
                                   std::function<void(int, Handle<Transform>)> dailyRewardAction) {
    // Stored before the early return below, so the index and callbacks change even when there is
    // no pack to draw; the widgets then keep their previous content.
    CategoryIndex = categoryIndex;
    BuyAction = std::move(buyAction);
    DailyRewardAction = std::move(dailyRewardAction);
    SpecialPacksComponent& packs = Profile().SpecialPacks();
    const SpecialPacksConfig::CategoryData* category = packs.Config()->GetCategory(categoryIndex);
    const Ref<SpecialPackOfferProvider> pack = packs.GetCategoryPack(categoryIndex);
    if (!category || !pack) {
        return;
    }
    Title->SetText(pack->GetCaption());
    Description->SetText(pack->GetDescription());
    const std::string discount = pack->GetDiscountText();
    for (const Handle<Text>& text : DiscountValue) {
        text->SetText(discount);
    }
    // The end time stays fixed while a pack runs, so redrawing the same run passes the same value
    // to PickBack.
    if (const Ref<Sprite> back = category->PickBack(packs.GetCategoryEndTimestamp(categoryIndex))) {
        Back->SetSprite(back);
    }
    MainIcon->SetSprite(pack->GetMainIcon());
    PriceText->SetText(Purchaser::GetPrice(pack->GetPriceTier()));
    DailyRewardButtonContainer->SetActive(packs.CanCollectDailyReward(categoryIndex));
    const std::vector<Ref<IReward>> rewards = pack->GetRewards();
    for (size_t position = 0; position < rewards.size(); ++position) {
        RewardUis.Get(static_cast<int>(position))->Init(rewards[position]);
    }
    // A panel that showed four rewards and now has two must hide the others; the count, 2, is the
    // first position left unfilled.
    RewardUis.DisableStartsWith(static_cast<int>(rewards.size()));
    RefreshRemainTime();
    // Only the first successful SetTo starts the timer; another one for each call would add
    // needless ticks.
    if (!IsRefreshTimerInvoked) {
        CallRepeating(1.0f, 1.0f, &SpecialPacksCategoryUI::RefreshRemainTime);
    }
    IsRefreshTimerInvoked = true;
}

void SpecialPacksCategoryUI::RefreshRemainTime() {
    // The timer can tick while there is no profile, and the text then stays as it is.
    if (!HasProfile()) {
        return;
    }
    const int32_t seconds = Profile().SpecialPacks().GetCategoryRemainTime(CategoryIndex);
    // GetCategoryRemainTime does not go below 0, so 0 is the value that means finished.
    if (seconds < 1) {
        RemainTime->SetText(Localized("common.finished"));
        return;
    }
    RemainTime->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds));
}

}
