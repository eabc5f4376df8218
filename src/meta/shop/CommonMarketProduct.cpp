/*
 * Builds the live product of a slot from its configured info and works out its discounted price.
 * Sold counts and purchases go through the owning market, which must outlive the product because
 * only a plain pointer to it is kept.
 */
#include "meta/shop/CommonMarketProduct.h"

#include "engine/format/Format.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/CommonMarketComponent.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

// Info must not be null. A price with an amount is copied, and Price and PriceWithAmount then
// share that copy, so a discount changes what the buyer pays but not the configuration.
CommonMarketProduct::CommonMarketProduct(CommonMarketComponent& market, int32_t index,
                                         Ref<CommonMarketProductInfo> info)
    : Index(index), Info(std::move(info)), _market(&market) {
    Reward = Info->Reward ? Info->Reward->Copy() : nullptr;
    Price = Info->Price;
    if (const auto* withAmount = dynamic_cast<const IPriceWithAmount*>(Info->Price.Get())) {
        OriginalAmount = withAmount->Amount();
        PriceWithAmount = withAmount->Copy();
        Price = PriceWithAmount;
    }
}

bool CommonMarketProduct::IsUnlocked() const {
    return QuestConditionChecker::IsMetSafe(Info->UnlockCondition.Get());
}

std::string CommonMarketProduct::GetLockedDescription() const {
    std::string text = Localized(Info->LockedDescription);
    if (Info->LockedDescriptionParams.empty()) {
        return text;
    }
    std::vector<engine::FormatArgument> args(Info->LockedDescriptionParams.begin(),
                                             Info->LockedDescriptionParams.end());
    return engine::FormatList(text, args);
}

// A limit below 1 skips the count, so such a product does not sell out.
bool CommonMarketProduct::IsSoldOut() const {
    return Info->SellLimit >= 1 && Market().GetSoldCount(Index) >= Info->SellLimit;
}

std::string CommonMarketProduct::GetSoldOutDescription() const {
    return Localized(Info->SoldOutDescription);
}

Ref<ReceivedRewards> CommonMarketProduct::Buy() {
    return Market().BuyProduct(Index);
}

bool CommonMarketProduct::CanApplyDiscount() const {
    return !Info->DoNotApplyDiscount && PriceWithAmount;
}

void CommonMarketProduct::SetDiscountAmount(int32_t discount) {
    if (!CanApplyDiscount()) {
        return;
    }
    DiscountAmount = std::clamp(discount, 0, 100);
    const float share = 1.0f - static_cast<float>(DiscountAmount) / 100.0f;
    const float amount = std::nearbyint(share * static_cast<float>(OriginalAmount));
    PriceWithAmount->SetAmount(std::max(1, static_cast<int>(amount)));
}

}
