/*
 * Runs the purchase popup of one paid track, from listing its rewards to handing the track over.
 * Init stores the pass and track, on which price, description and reward list all depend, then
 * fills the popup and starts a timer for the remaining time. OnBuy starts the purchase, and its
 * callback marks the track as owned and closes the popup. Each way of closing ends in OnClose,
 * which tells the opener.
 */
#include "meta/battlepass/BattlepassBuyUI.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/analytics/Analytics.h"
#include "meta/battlepass/IBattlePass.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/kinds/ClanGiftReward.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

#include <algorithm>

namespace game {

DESCRIBE(BattlepassBuyUI, Component) {
    FIELD(TimeRemainText);
    FIELD(DescriptionText);
    FIELD(PricePremiumText);
    FIELD(ItemsContainer);
    FIELD(FrameReward);
    FIELD(FrameTooltip);
    METHOD(OnBuy);
    METHOD(OnClose);
}

void BattlepassBuyUI::WhenCreated() {
    ItemUis.Init(ItemsContainer);
}

// The pass must not be null. Pass and RewardType are set before anything is drawn because Entry
// reads both, and through it the description and the price tier.
void BattlepassBuyUI::Init(Handle<IBattlePass> pass, BattlePassRewardType type, Callback refresh, std::string source) {
    Pass = pass;
    RewardType = type;
    OnRefresh = std::move(refresh);
    Source = std::move(source);
    DescriptionText->SetText(Localized(PurchaseDescription(), Pass->Season()));
    PricePremiumText->SetText(Purchaser::GetPrice(PriceTier()));
    ShowRewards();
    FrameReward->SetActive(Pass->Config().HasFrameReward());
    if (Pass->Config().HasFrameReward()) {
        // Runs after ShowRewards has filled the item cells, so the frame ends up last among its
        // siblings.
        FrameReward->GetTransform().SetAsLastSibling();
        FrameTooltip->SetTo(Localized("battle_pass.buy.frame_title"), Localized("battle_pass.buy.frame_description"));
    }
    // Draws the time at once, as the repeating call first fires after a second.
    RefreshTimer();
    CallRepeating(1.0f, 1.0f, &BattlepassBuyUI::RefreshTimer);
}

void BattlepassBuyUI::ShowRewards() {
    const IBattlePassConfig& config = Pass->Config();
    RewardList rewards;
    for (int32_t index = 0; index < config.LevelCount(); ++index) {
        const IBattlePassLevelReward* level = config.GetLevelRewards(index);
        Ref<IReward> reward;
        if (RewardType == BattlePassRewardType::Premium) {
            reward = level->Premium();
        } else if (RewardType == BattlePassRewardType::Premium2) {
            reward = level->Premium2();
        } else {
            // The free track cannot be bought, so opening the popup for it is an error as soon as
            // there is a level to list.
            Throw(Format("type: {0} is no paid track", static_cast<int32_t>(RewardType)));
        }
        if (reward) {
            rewards.push_back(reward);
        }
    }
    // A purchase sends every member of the buyer's clan a gift of its tier; the list shows it whatever the clan.
    rewards.push_back(New<ClanGiftReward>(PriceTier()));
    // Merging comes before sorting and counting, so the order and the number of cells follow the
    // merged list.
    rewards = RewardsExtension::Merge(rewards);
    // Highest rarity first; the stable sort keeps rewards of equal rarity in their merged order.
    std::stable_sort(rewards.begin(), rewards.end(), [](const Ref<IReward>& left, const Ref<IReward>& right) {
        return static_cast<int32_t>(left->Rarity()) > static_cast<int32_t>(right->Rarity());
    });
    for (int32_t index = 0; index < static_cast<int32_t>(rewards.size()); ++index) {
        ItemUis.Get(index)->Init(rewards[index]);
    }
    // Cells left from a longer list are switched off: with 3 rewards, cells 0 to 2 are filled and
    // those from 3 on are disabled.
    ItemUis.DisableStartsWith(static_cast<int32_t>(rewards.size()));
}

void BattlepassBuyUI::RefreshTimer() {
    if (Pass) {
        TimeRemainText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(Pass->RemainSeconds()));
    }
}

void BattlepassBuyUI::OnBuy() {
    Analytics::SendEvent("BattlePassPressToBuy", Json::MakeObject({{"Source", Source}}));
    // The payload is the track's number, "1" or "2", the form
    // BattlePassConfig::CompleteUnhandledPurchase parses. Changing it here means changing it
    // there.
    const std::string payload = Format("{0}", static_cast<int32_t>(RewardType));
    // The callback carries its own handles to popup and pass and a copy of the track, so the track
    // is still granted when the popup has been closed in the meantime. A null purchase grants
    // nothing but closes the popup too.
    Purchaser::Buy(Pass->PurchaseProduct(), payload, PriceTier(),
                   [popup = Handle<BattlepassBuyUI>(this), pass = Pass,
                    type = RewardType](const Ref<Purchaser::Purchase>& purchase) {
                       if (purchase && pass) {
                           pass->SetOwned(type);
                       }
                       if (popup) {
                           popup->OnClose();
                       }
                       return true;
                   });
}

void BattlepassBuyUI::OnClose() {
    Destroy(GetSceneObject());
    // Taking the callback out of the field before calling it means a second OnClose, even one made
    // from within the callback, finds nothing to call.
    if (Callback refresh = std::exchange(OnRefresh, nullptr)) {
        refresh();
    }
}

std::string BattlepassBuyUI::PurchaseDescription() const {
    const PurchasePassConfig* entry = Entry();
    return entry ? entry->Description : std::string();
}

// Gives tier 0 when the pass has no entry for the track.
int32_t BattlepassBuyUI::PriceTier() const {
    const PurchasePassConfig* entry = Entry();
    return entry ? entry->Tier : 0;
}

const PurchasePassConfig* BattlepassBuyUI::Entry() const {
    return Pass ? Pass->GetPurchaseConfig(RewardType) : nullptr;
}

}
