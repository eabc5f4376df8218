#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class Button;
class EventShopItemConfig;
class ItemListUI;
class Text;

/// The defeat screen's offer of an event pack: its price and rewards, bought through the wallet. The death screens of
/// the tower-defence event and of the virus lab show it with the pack their event chooses.
class EventPackLoseOfferUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> PriceText;      ///< Optional.
    Handle<ItemListUI> Rewards;  ///< Optional.
    Handle<game::Button> BuyButton;
    Ref<EventShopItemConfig> Item;
    std::function<void()> OnBought;

    void SetTo(Ref<EventShopItemConfig> item, std::function<void()> onBought);
    void Buy();

private:
    void WhenCreated() override;
};

}
