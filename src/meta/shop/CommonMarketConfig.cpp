/*
 * Names the fields of the market configuration for reflection and checks the content for what the
 * market code relies on. The product info, its weighted form, the slots and the discount pairs are
 * described ahead of the asset that holds them.
 */
#include "meta/shop/CommonMarketConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/IPrice.h"

#include <algorithm>

namespace game {

DESCRIBE(CommonMarketProductInfo) {
    FIELD(Reward);
    FIELD(DoNotApplyDiscount);
    FIELD(Price);
    FIELD(NotEnoughPriceMessage);
    FIELD(SellLimit);
    FIELD(ShowCondition).Optional();
    FIELD(UnlockCondition).Optional();
    FIELD(LockedDescriptionParams);
    FIELD(LockedDescription);
    FIELD(SoldOutDescription);
}

DESCRIBE(CommonMarketProductInfoWithWeight, CommonMarketProductInfo) {
    FIELD(Weight);
}

DESCRIBE(CommonMarketProductSlot) {
    FIELD(IsRandom);
    FIELD(Specific).Optional();
}

DESCRIBE(CommonMarketConfig::DiscountWithWeight) {
    FIELD(Discount);
    FIELD(Weight);
}

DESCRIBE(CommonMarketConfig, Asset) {
    FIELD(StartTimestamp);
    FIELD(RefreshTime);
    FIELD(UnlockCondition).Optional();
    FIELD(Title);
    FIELD(TabTitle);
    FIELD(SplashImage).Optional();
    FIELD(Counter).Optional();
    FIELD(HasCounterGoTo);
    FIELD(CounterGoTo);
    FIELD(RefreshPrice).Optional();
    FIELD(Products);
    FIELD(RandomProducts);
    FIELD(DiscountsCount);
    FIELD(Discounts);
}

// Throws at the first broken rule, so later ones go unreported until it is mended.
void CommonMarketConfig::CheckContent() const {
    if (RefreshTime <= 0) {
        throw Error("RefreshTime must be above 0");
    }
    const auto randomSlots = std::count_if(Products.begin(), Products.end(),
                                           [](const CommonMarketProductSlot& slot) { return slot.IsRandom; });
    // An entry can be drawn only once per redraw, so the counts must match up: 3 random slots pass
    // with a pool of 4 where one weight is 0, but a second zero weight would throw.
    const auto drawable =
        std::count_if(RandomProducts.begin(), RandomProducts.end(),
                      [](const Ref<CommonMarketProductInfoWithWeight>& info) { return info && info->Weight > 0; });
    if (drawable < randomSlots) {
        throw Error("RandomProducts has fewer entries of positive weight than there are random slots");
    }
    for (const CommonMarketProductSlot& slot : Products) {
        if (!slot.IsRandom && !slot.Specific) {
            throw Error("A fixed slot needs its Specific product");
        }
    }
}

}
