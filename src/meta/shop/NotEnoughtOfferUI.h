#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/shop/OffersConfig.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {
class Image;
}

namespace game {

class Button;
class ItemIconUI;
class RewardsPanelUI;
class Text;

/// The popup shown when the player is short of gold, gems, a meta resource or hero copies: it sells the pack
/// configured for the shortfall and points to places where the missing thing is earned. It closes as soon as the
/// player buys, and the pack is granted when the payment completes, popup or no popup.
class NotEnoughtOfferUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// A location button.
    struct GoTo {
        Handle<SceneObject> Panel;
        Handle<game::Button> Button;
        Handle<Image> Icon;
        Handle<Text> Caption;
    };

    Handle<ItemIconUI> Resource;  ///< The missing thing.
    Handle<Text> Amount;          ///< How much is asked for.
    Handle<Text> SaveText;
    Handle<RewardsPanelUI> Rewards;  ///< The pack's rewards.
    Handle<Text> Price;
    std::vector<GoTo> Places;
    Ref<IReward> NotEnoughtResource;
    Ref<OffersConfig::NotEnoughtResourceConfig> Config;

    /// Opens the popup of the offers configuration for a shortfall; none without a template or a pack.
    static Handle<NotEnoughtOfferUI> Show(const OffersConfig& offers, Ref<IReward> missing,
                                          Ref<OffersConfig::NotEnoughtResourceConfig> pack);

    void Init(Ref<IReward> missing, Ref<OffersConfig::NotEnoughtResourceConfig> pack);
    /// Pays the pack's price and closes at once.
    void OnBuy();
    void Close() override;

private:
    void ShowRewards();
    void ShowPlace(GoTo& place, const OffersConfig::NotEnoughtResourceConfig::GoTo* location);
};

}
