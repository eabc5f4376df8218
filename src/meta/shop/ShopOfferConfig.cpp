/*
 * Implements the one-time shop offer, whose state lives in the profile's offers component as a
 * record found by asset name. The record's Purchased flag decides both visibility and the bought
 * state, and completing a purchase sets it. The reward is a single bundle, built on first use and
 * then reused.
 */
#include "meta/shop/ShopOfferConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/ListReward.h"
#include "meta/shop/OffersComponent.h"

namespace game {

DESCRIBE(ShopOfferConfig::ICondition) {}

DESCRIBE(ShopOfferConfig::ByLevel, ShopOfferConfig::ICondition) {
    FIELD(Level);
}

DESCRIBE(ShopOfferConfig, ShopItemConfig) {
    FIELD(Caption);
    FIELD(Description);
    FIELD(OldPrice).Optional();
    FIELD(SalePercent);
    FIELD(Rewards);
    FIELD(Condition).Optional();
    FIELD(UI).Optional();
    FIELD(View).Optional();
}

bool ShopOfferConfig::ByLevel::IsMet(const ShopOfferConfig&) const {
    return Level.IsMet(IGetCurrentPlayer::Profile()->MainChain().Level());
}

// An offer without a record is neither shown nor bought, so CanShow and IsBought are not
// opposites.
bool ShopOfferConfig::CanShow() const {
    const OffersComponent::ShopOffer* record =
        IGetCurrentPlayer::Profile()->Offers().FindShopOffer(std::string(AssetName()));
    return record && !record->Purchased;
}

bool ShopOfferConfig::IsBought() const {
    const OffersComponent::ShopOffer* record =
        IGetCurrentPlayer::Profile()->Offers().FindShopOffer(std::string(AssetName()));
    return record && record->Purchased;
}

Ref<IReward> ShopOfferConfig::GetReward() {
    if (!_bundle) {
        _bundle = New<ListReward>();
        _bundle->Rewards = Rewards;
    }
    return _bundle;
}

void ShopOfferConfig::CompletePurchase(PriceConsumeType consumeType) {
    ShopItemConfig::CompletePurchase(consumeType);
    OffersComponent& offers = IGetCurrentPlayer::Profile()->Offers();
    const std::string name(AssetName());
    // A purchase can complete for an offer that has no record yet; adding one first gives the
    // lookup below something to find.
    if (!offers.FindShopOffer(name)) {
        offers.ShopOffers().push_back({name, 0, false});
    }
    offers.FindShopOffer(name)->Purchased = true;
}

}
