#pragma once

#include "meta/profile/ProfileComponentBase.h"
#include "meta/shop/OffersConfig.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class OfferConfig;
class ReceivedRewards;
class ShopOfferConfig;

/// The player's timed offers: which run, what of them was bought, their daily rewards and bonuses, and the records
/// of the main shop's one-time offers. It lists the offers as real-money products, so that an interrupted purchase
/// is granted after a restart.
class OffersComponent final : public ProfileComponentWithModel<OffersComponent, OffersConfig> {
public:
    /// A started offer.
    class Offer final : public Object {
    public:
        std::string Id;
        bool Daily = false;        ///< Today's daily reward is taken.
        std::vector<bool> States;  ///< Purchase i bought; the entry after the purchases: the bonus taken.
        int32_t EndTimestamp = 0;  ///< Unix seconds.

        bool IsValid() const;
        /// Looked up by Id; none when it is gone.
        const Ref<OfferConfig>& Config() const;
        int32_t RemainTime() const;
        bool AllPurchased() const;
        bool BonusCollected() const;
        bool Completed() const;
        bool IsPurchased(int32_t index) const;
        bool ShowNotification() const;
        Ref<Sprite> Icon() const;
        /// Valid, not completed and not over.
        bool IsActive() const;

    private:
        mutable Ref<OfferConfig> _config;
    };

    /// A one-time offer of the main shop, once it was made available.
    struct ShopOffer {
        std::string Name;
        int32_t Timestamp = 0;
        bool Purchased = false;
    };

    /// Saved under "Offers".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<Ref<Offer>> Offers;
        std::vector<ShopOffer> ShopOffers;
    };

    using Started = std::function<bool(const Ref<Offer>& offer)>;

    /// Started offers waiting for their popup; not saved.
    std::vector<Ref<Offer>> OffersToShow;

    std::vector<Ref<Offer>> GetActiveOffers() const;
    /// Starts the offers that may start, handing each to started, which answers whether to go on.
    void ActivateOffers(const std::vector<Ref<Offer>>& activeOffers, const Started& started);
    bool CanStartOffer(const OfferConfig& config, int32_t now);
    Ref<Offer> AddOffer(const OfferConfig& config);
    void Buy(const Ref<Offer>& offer, int32_t index, std::function<void(ReceivedRewards&)> completion = {});
    /// Grants purchase index of the offer; the offers take no purchase through the component hook.
    Ref<ReceivedRewards> CompletePurchase(const OfferConfig& config, int32_t index);
    using IProfileComponent::CompletePurchase;
    Ref<ReceivedRewards> CollectDailyReward(Offer& offer);
    Ref<ReceivedRewards> CollectBonus(Offer& offer);
    void MarkSeen(const Ref<Offer>& offer);
    void RemoveFinishedOffersToShow();
    void UpdateActiveDay();
    void TryActivateShopOffers();
    std::vector<ShopOffer>& ShopOffers() const { return Data().ShopOffers; }
    /// The record of a one-time shop offer; none before it was made available.
    ShopOffer* FindShopOffer(const std::string& name) const;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;
    /// A developer's start of the first offer whose name contains the text.
    void CheatAddOffer(const std::string& text);

    /// The current profile's offers configuration, else the game's.
    const Ref<OffersConfig>& OffersConfiguration() const { return Config(); }

private:
    void RemoveInvalidOffers();
    void RemoveGroup(const std::string& group);
    Offer* FindOffer(const std::string& id) const;
};

}
