#pragma once

#include "engine/object/Object.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/PriceConsumeType.h"

#include <cstdint>

namespace game {

/// How an event whose trader sells for the event's own coins books those coins: the coins a purchase with real money
/// brought, and the price of a re-roll of the trader's offers. Model is the event's saved model, with `Coins`,
/// `RerollCoins` and `ConsumedCoins`.
namespace TraderCoins {

/// The coins of type Coins that a purchase brought when it was paid with real money; 0 for any other purchase.
template <class Coins>
std::int32_t BoughtWithRealMoney(PriceConsumeType consumeType, const ReceivedRewards& received) {
    if (consumeType != PriceConsumeType::InApp) {
        return 0;
    }
    std::int32_t amount = 0;
    for (const Ref<IReward>& reward : received.GetList()) {
        if (const Coins* coins = Cast<Coins>(reward.Get())) {
            amount += coins->Amount();
        }
    }
    return amount;
}

/// Takes a re-roll's price from the coins, counted as spent on re-rolls and on the trader.
template <class Model>
void PayReroll(Model& model, std::int32_t price) {
    model.Coins -= price;
    model.RerollCoins += price;
    model.ConsumedCoins += price;
}

}

}
