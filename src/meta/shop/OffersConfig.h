#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/menu/OpenWindowType.h"
#include "meta/payments/ConfigAssetWithInApp.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

class FeatureConfig;
class HeroConfig;
class IQuestCondition;
class OfferConfig;
class ShopOfferConfig;
class MetaResourceConfig;
class NotEnoughtOfferUI;

/// The offers' configuration: the timed offers, the main shop's one-time offers, and the packs sold when the player is
/// short of gold, gems, a meta resource or hero copies with the popup that sells them. It is a real-money product,
/// which the packs' in-app prices buy, so that an interrupted purchase of a pack is granted by its payload.
class OffersConfig final : public ConfigAssetWithInApp {
public:
    /// A pack for a shortfall.
    class NotEnoughtResourceConfig final : public Object {
    public:
        /// A place where the missing thing can be earned, shown as a button of the popup.
        struct GoTo {
            Ref<FeatureConfig> Feature;                  ///< Optional: its caption, icon and window win.
            OpenWindowType Type = OpenWindowType::None;  ///< The window to open without a feature.
            std::string Caption;                         ///< A text key.
            Ref<Sprite> Icon;                            ///< Optional.
        };

        std::vector<Ref<MetaResourceConfig>> Resources;  ///< What the pack is offered for.
        Ref<IShopItemPrice> Price;                       ///< As a rule a real-money one.
        RewardList Rewards;
        int32_t SavePrecent = 1000;  ///< Shown as "{0}%".
        std::vector<GoTo> Locations;

        /// The price when it is a real-money one, else none.
        ShopItemConfig::IInAppPrice* InAppPrice() const;
        /// Empty when the price is not a real-money one or has no payload.
        std::string InAppPayload() const;
        /// The payload when it sells hero copies, else none.
        ShopItemConfig::HeroCopiesPayload* HeroCopies() const;
        /// The payload text; "Undefined" when the price is not a real-money one.
        std::string Name();
        /// A copy that sells exactly that many copies of one hero, at the price of that many.
        Ref<NotEnoughtResourceConfig> ForHeroCopies(const Ref<HeroConfig>& hero, int32_t amount);
        Ref<IShopItemPrice> GetPriceForCopies(const Ref<HeroConfig>& hero, int32_t amount);
        /// The hero copies that a purchase's payload names for this pack; none when it names none.
        Ref<IReward> GetHeroCopiesReward(const std::string& payload) const;
    };

    /// A pause of one-item offers for the players whom the condition picks.
    struct PauseBySegment {
        Ref<IQuestCondition> Condition;  ///< Optional: met.
        int32_t PauseInHours = 0;
    };

    int32_t MaxOfferButtonsInMainMenu = 3;
    std::vector<Ref<OfferConfig>> Offers;  ///< In the order starts are tried.
    std::vector<Ref<ShopOfferConfig>> ShopOffers;
    Handle<NotEnoughtOfferUI> NotEnoughtOfferUIPrefab;                    ///< "NotEnoughtOfferUI" in content.
    Ref<NotEnoughtResourceConfig> NotEnoughtGold;                         ///< Optional.
    Ref<NotEnoughtResourceConfig> NotEnoughtGems;                         ///< Optional.
    std::vector<Ref<NotEnoughtResourceConfig>> NotEnoughtResourceOffers;  ///< In priority order.
    std::vector<PauseBySegment> OneItemOffersPause;

    /// The first timed offer of that asset name; none, with an error, when there is none.
    Ref<OfferConfig> GetByName(const std::string& name) const;
    /// Drops empty entries of Offers and ShopOffers.
    void RemoveMissingOffers();
    /// The hours of the first pause whose condition is met; 0 when none is.
    int32_t GetOneItemOffersPauseInHours() const;

    /// The game's offers configuration; none when the content has none.
    static Ref<OffersConfig> Find();

    /// The first hero-copies pack of that rarity; none: no popup.
    Ref<NotEnoughtResourceConfig> GetNotEnoughtHeroCopiesOffer(game::Rarity rarity) const;
    /// The first meta-resource pack that is offered for it; none: no popup.
    Ref<NotEnoughtResourceConfig> GetNotEnoughtResourceOffer(const MetaResourceConfig& resource) const;
    /// Grants the pack whose payload the purchase carries, and shows it; nothing when none matches.
    void CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) override;
    /// Gives every real-money pack a payload of its own; what it changes is logged.
    void ValidatePayloads();
    void CheckContent() const;

private:
    std::vector<NotEnoughtResourceConfig*> PacksInCompletionOrder() const;
};

}
