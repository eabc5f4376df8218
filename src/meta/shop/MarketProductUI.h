#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace engine {
class Image;
}

namespace game {

class Button;
class IMarketProduct;
class ItemIconUI;
class Text;

/// One product of a market: its reward, its price with the player's amount for copies, its discount, and whether it
/// is locked or sold out.
class MarketProductUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Title;
    Handle<ItemIconUI> Item;
    Handle<SceneObject> AvailableBackContainer;  ///< Optional.
    Handle<SceneObject> BuyButtonContainer;
    Handle<game::Button> BuyButton;
    Handle<engine::Image> BuyButtonIcon;
    Handle<Text> BuyButtonText;
    Handle<SceneObject> DiscountContainer;
    Handle<Text> DiscountText;
    Handle<SceneObject> LockedTextContainer;
    Handle<Text> LockedText;
    Handle<SceneObject> SoldOutContainer;
    Handle<Text> SoldOutText;
    Ref<IMarketProduct> Product;
    std::function<void()> OnBoughtAction;

    void SetTo(Ref<IMarketProduct> product, std::function<void()> boughtAction);
    void OnBuyButton();

private:
    void WhenCreated() override;
    void ShowPrice();
};

}
