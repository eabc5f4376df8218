#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class ItemIconUI;
class ShopTripleOfferConfig;
class Text;

/// One shown reward of the triple offer: its icon, which buys it when tapped, the price and what is left of it in
/// this run.
class MainShopTripleOfferRewardUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ItemIconUI> ItemIconUI;
    Handle<Text> PriceText;
    Handle<Text> LimitText;

    void SetTo(const ShopTripleOfferConfig& offer, int32_t rewardIndex, std::function<void(int32_t)> buy);
};

}
