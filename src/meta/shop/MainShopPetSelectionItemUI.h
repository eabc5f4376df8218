#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class Button;
class ItemIconUI;
class ShopPetOfferConfig;
class Text;

/// One pet to choose in the pet offer's popup: its icon, which buys it when tapped, the price and what is left of it
/// in this run.
class MainShopPetSelectionItemUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ItemIconUI> ItemIconUI;
    Handle<Text> PriceText;
    Handle<Text> LimitText;
    Handle<game::Button> InfoButton;  ///< Optional.

    void SetTo(const ShopPetOfferConfig& offer, int32_t index, std::function<void(int32_t)> buy);
};

}
