#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class Button;
class FrontierOfferConfig;
class ItemListUI;
class ReceivedRewards;
class Text;

/// What the offer popup and the defeat screen's offer panel share: the price with its crossed-out former price and
/// discount, the time left, the rewards and the purchase. Each frame it follows the active offer of the chain.
class FrontierOfferView : public BehaviourWithPlayerProfile {
public:
    Handle<Text> PriceText;
    Handle<Text> PreviousPriceText;
    Handle<Text> DiscountText;
    Handle<SceneObject> DiscountContainer;  ///< Optional: shown with the discount instead of the text alone.
    Handle<Text> TimerText;
    Handle<SceneObject> TimerContainer;
    Handle<ItemListUI> RewardList;
    Handle<game::Button> BuyButton;
    Ref<FrontierOfferConfig> Offer;

    virtual void SetTo(const Ref<FrontierOfferConfig>& offer);
    void RefreshTimer();
    /// Pays for the offer in the store; the completion grants it.
    void Buy();

protected:
    /// The purchase went through: what the offer granted.
    virtual void OnBought(const Ref<ReceivedRewards>& received) = 0;
    void WhenCreated() override;
    void EachFrame() override;
};

}
