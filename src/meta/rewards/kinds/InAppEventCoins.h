#pragma once

#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/PriceConsumeType.h"

#include <cstdint>

namespace game {

/// How many coins of one event a purchase brought when it was paid with real money: what an event counts apart from
/// the coins it earned in play.
struct InAppEventCoins {
    /// The amounts of the rewards of that kind among those received; none for any other way of paying.
    template <class Coins>
    static std::int32_t Count(PriceConsumeType consumeType, const ReceivedRewards& received) {
        if (consumeType != PriceConsumeType::InApp) {
            return 0;
        }
        std::int32_t total = 0;
        for (const Ref<IReward>& reward : received.GetList()) {
            if (const Coins* coins = Cast<Coins>(reward.Get())) {
                total += coins->Amount();
            }
        }
        return total;
    }
};

}
