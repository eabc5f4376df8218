#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <string>

namespace engine {

class Image;
class Label;

}

namespace game {

class Button;
class IPrice;
class IReward;
class ItemIconUI;
class ReceivedRewards;

/// A quantity picker: the player chooses how many units of a reward to buy for a price each, then buys them at once.
class BuyResourceUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Label> Caption;
    Handle<engine::Label> Description;
    Handle<engine::Label> AmountText;
    Handle<engine::Label> PriceAmountText;
    Handle<engine::Image> PriceIcon;
    Handle<ItemIconUI> Icon;
    Handle<game::Button> BuyButton;
    Handle<game::Button> RemoveButton;  ///< Optional.
    std::string BuySource;              ///< Recorded with the purchase.
    std::string CaptionKey;             ///< A text key, or else a format with the reward's name as {0}.
    std::string DescriptionKey;         ///< A text key, or else a format with the reward's name and description.
    Ref<IReward> Reward;
    int Amount = 1;
    Ref<IPrice> Price;  ///< Of one unit.
    std::function<void()> OnBuyCompleted;

    void Init(const Ref<IReward>& reward, const Ref<IPrice>& price, int startAmount);
    void AddAmount();
    void RemoveAmount();
    void Buy();
    void Refresh();

private:
    void WhenCreated() override;
    void ShowBought(const ReceivedRewards& received);
};

}
