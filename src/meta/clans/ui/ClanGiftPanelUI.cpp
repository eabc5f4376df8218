/*
 * Fills one row of the gift list and lets the player collect its gift. Init sets the texts, the
 * icon and the collected state, then starts a countdown that reschedules itself each second until
 * the gift is collected or its time is over. Collect passes the gift to the clan component,
 * switches the row to its collected look and notifies the owner through OnCollected.
 */
#include "meta/clans/ui/ClanGiftPanelUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/menu/UI.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanGiftPanelUI, BehaviourWithPlayerProfile) {
    FIELD(Caption);
    FIELD(Description);
    FIELD(Timer);
    FIELD(Icon);
    FIELD(Collected);
    FIELD(CollectButton);
    METHOD(Collect);
}

std::string ClanGiftPanelUI::ProductText(const std::string& giftId, const std::string& productDescription) {
    // A text for the gift id takes precedence over the product's description. The description is
    // used just when it is itself a known key, so an untranslated one is not displayed raw.
    if (Localization::HasKey(giftId)) {
        return Localized(giftId);
    }
    if (!productDescription.empty() && Localization::HasKey(productDescription)) {
        return Localized(productDescription);
    }
    return Localized("clan_gift_ui.purchage_not_localized");
}

int ClanGiftPanelUI::RemainingSeconds(const ClanGift& gift, int collectTime, int now) {
    // A gift stamped 1000 with a collect time of 600 has 100 seconds left at 1500; at 1600 the
    // result is 0, which counts as over.
    return gift.Timestamp + collectTime - now;
}

std::string ClanGiftPanelUI::SenderName() const {
    if (Gift.Sender.empty()) {
        return {};
    }
    // The lookup can come back without a card; the empty name then makes Init choose the wording
    // that has no sender.
    const Ref<PublicPlayerInfo> card = Profile().Server().Players().GetShortPlayerInfo(Gift.Sender);
    return card ? card->Name : std::string();
}

void ClanGiftPanelUI::Init(const ClanGift& gift) {
    // The row keeps its own copy because the timer and Collect need the gift long after this call.
    Gift = gift;
    const ClanConfig::GiftsConfig::TierWithRewards* tier =
        Profile().Clan().Config()->Gifts.GetPurchaseRewards(Gift.Tier);
    Caption->SetText(tier ? Localized(tier->Caption) : std::string());
    if (tier && tier->Icon) {
        Icon->SetSprite(tier->Icon);
    }
    const Ref<IPurchaseProduct> product =
        Purchaser::GetProduct([id = Gift.Id](const IPurchaseProduct& candidate) { return candidate.Id() == id; });
    const std::string productText = ProductText(Gift.Id, product ? product->ProductDescription() : std::string());
    const std::string name = SenderName();
    // The description can contain another player's name; with markup off, tags in it appear as
    // plain characters instead of formatting the text.
    Description->SetMarkup(false);
    Description->SetText(name.empty() ? Localized("clan_gift_ui.purchase_description_no_name", productText)
                                      : Localized("clan_gift_ui.purchase_description", name, productText));
    CollectButton->SetActive(!Gift.Collected);
    Collected->SetActive(Gift.Collected);
    UpdateTimer();
}

void ClanGiftPanelUI::UpdateTimer() {
    const int collectTime = Profile().Clan().Config()->Gifts.PurchaseRewardCollectTime;
    const int remaining = RemainingSeconds(Gift, collectTime, TimeComponent::Timestamp());
    // Returning without scheduling ends the countdown: with 1 second left one more tick follows,
    // finds 0 and clears the text.
    if (Gift.Collected || remaining < 1) {
        Timer->SetText({});
        return;
    }
    Timer->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remaining));
    // Init and Collect can get here while a tick is pending. Cancelling it first keeps a reused
    // row from running several countdowns at once.
    CancelCall(&ClanGiftPanelUI::UpdateTimer);
    CallAfter(1.0f, &ClanGiftPanelUI::UpdateTimer);
}

void ClanGiftPanelUI::Collect() {
    const Ref<ReceivedRewards> received = Profile().Clan().CollectGift(Gift);
    UI::ShowRewards(received.Get());
    CollectButton->SetActive(false);
    Collected->SetActive(true);
    UpdateTimer();
    if (OnCollected) {
        OnCollected(Gift);
    }
}

}
