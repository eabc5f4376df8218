/*
 * Describes the VIP card table to reflection, turns purchase payloads into card positions and
 * checks the loaded content. A payload is a card's position written as a decimal number, and
 * CardOfPayload is the parser that both analytics overrides and the completion of interrupted
 * purchases go through. CheckContent holds the scheme together: it requires each card's Index to
 * equal its place in Levels, so the number in a payload and the position used for lookup mean the
 * same card.
 */
#include "meta/vip/VipConfig.h"

#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/IPrice.h"
#include "meta/vip/ShowAdsConfirmationUI.h"
#include "meta/vip/VipComponent.h"

#include <algorithm>
#include <charconv>

namespace game {

DESCRIBE(VipConfig::VipSale) {
    FIELD(Level);
    FIELD(RepeatLevel);
    FIELD(Price);
    FIELD(Duration);
}

DESCRIBE(VipConfig::Level) {
    FIELD(Name);
    FIELD(Index);
    FIELD(Days);
    FIELD(AfkChestGoldBonus);
    FIELD(MaxEnergyBonus);
    FIELD(DisableAds);
    FIELD(AfkChestHours);
    FIELD(FreeSkillChangeInRollbackChain);
    FIELD(DailyRewardDontSkip);
    FIELD(MaxShovelsBonus);
    FIELD(UnlockQuickMining);
    FIELD(Price);
    FIELD(PurchaseReward).Optional();
    FIELD(DailyReward);
    FIELD(VisibleCondition).Optional();
    FIELD(Sales);
}

DESCRIBE(VipConfig, ConfigAssetWithInApp) {
    FIELD(FreeVipIcon);
    FIELD(FreeVipIconBack);
    FIELD(FreeMiningVipIcon);
    FIELD(FreeMiningVipIconBack);
    FIELD(ShowAdsConfirmationUI);
    FIELD(DailyFreeReward);
    FIELD(Levels);
    FIELD(VipFreeUI);
    FIELD(VipFreeUnlockAtLevel);
    FIELD(VipFreeSkipAtLevel);
    FIELD(VipFreeLevel);
    FIELD(VipFreeDays);
    FIELD(MiningVipFreeUnlockAtLevel);
    FIELD(MiningVipFreeLevel);
    FIELD(MiningVipFreeDays);
}

namespace {

/// Whether a real-money price carries the payload of the card at index.
bool HasCardPayload(const Ref<IShopItemPrice>& price, int32_t index) {
    // A price that is not a real-money one has no payload to compare, so it passes. A real-money
    // price passes only with a VIP card payload of this same index.
    const auto* inApp = Cast<ShopItemConfig::IInAppPrice>(price.Get());
    if (!inApp) {
        return true;
    }
    const auto* payload = Cast<VipComponent::InAppPayload>(inApp->Payload().Get());
    return payload && payload->Index == index;
}

}

int32_t VipConfig::CardOfPayload(const std::string& payload) const {
    int32_t index = -1;
    const char* end = payload.data() + payload.size();
    // Parsing stops at the first character that is not part of the number, so the whole text
    // counts only if stop reaches the end: "2" gives 2, while "2x", " 2" and a number too large
    // for int32_t all give -1.
    const auto [stop, error] = std::from_chars(payload.data(), end, index);
    if (payload.empty() || error != std::errc() || stop != end) {
        return -1;
    }
    // A text such as "-1" parses without error, so the lower bound is needed too. With three
    // cards, 0 to 2 pass and 3 gives -1.
    if (index < 0 || index >= static_cast<int32_t>(Levels.size())) {
        return -1;
    }
    return index;
}

std::string VipConfig::GetAnalyticsId(const std::string& payload) const {
    if (CardOfPayload(payload) >= 0) {
        return "Vip";
    }
    return ConfigAssetWithInApp::GetAnalyticsId(payload);
}

std::string VipConfig::GetAnalyticsIdDetails(const std::string& payload) const {
    const int32_t index = CardOfPayload(payload);
    if (index >= 0) {
        return Levels[index].Name;
    }
    return ConfigAssetWithInApp::GetAnalyticsIdDetails(payload);
}

// A payload can come from a server grant: one that names no card grants nothing.
void VipConfig::CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) {
    const int32_t index = CardOfPayload(purchase.Payload);
    if (index < 0) {
        Log::Warning(Format("A VIP purchase names no card: \"{0}\"", purchase.Payload));
        return;
    }
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    // Passing -1 keeps the card's own length, since only days above 0 override it, and false marks
    // the card as paid for, so there are rewards to show.
    const Ref<ReceivedRewards> received = profile->Vip().CompletePurchaseVipLevel(index, -1, false);
    UI::ShowRewards(received.Get());
}

const VipConfig::Level* VipConfig::GetLevelClamped(int32_t index) const {
    // The empty list must leave first: last would be -1, below the lower bound, which std::clamp
    // does not allow.
    if (Levels.empty()) {
        return nullptr;
    }
    const int32_t last = static_cast<int32_t>(Levels.size()) - 1;
    // With three cards, -1 gives the first and 7 the last. The pointer leads into Levels and holds
    // only while that vector is unchanged.
    return &Levels[std::clamp(index, 0, last)];
}

void VipConfig::CheckContent() const {
    bool disablesAds = false;
    for (size_t position = 0; position < Levels.size(); ++position) {
        const Level& card = Levels[position];
        if (card.Index != static_cast<int32_t>(position)) {
            Throw(Format("The VIP card \"{0}\" must have the Index of its position, {1}", card.Name, position));
        }
        if (!card.Price) {
            Throw(Format("The VIP card \"{0}\" has no price", card.Name));
        }
        bool payloadsFit = HasCardPayload(card.Price, card.Index);
        for (const VipSale& sale : card.Sales) {
            // A sale without a price fails here as well, and one failure keeps payloadsFit false
            // for the rest of the card's sales.
            payloadsFit = payloadsFit && sale.Price && HasCardPayload(sale.Price, card.Index);
        }
        if (!payloadsFit) {
            Throw(Format("Every real-money price of the VIP card \"{0}\" needs the payload of index {1}", card.Name,
                         card.Index));
        }
        disablesAds = disablesAds || card.DisableAds;
    }
    // An empty card list passes; the demand for a card that disables ads applies only once there
    // are cards.
    if (!Levels.empty() && !disablesAds) {
        Throw("One VIP card must switch advertisements off, for the watch-ad confirmation");
    }
}

}
