#pragma once

#include "meta/profile/ProfileComponentBase.h"
#include "meta/shop/ShopPackOffersConfig.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class ShopPackOfferConfig;

/// The running pack offers, one per placement: a numbered slot of the shop or of the defeat screen. Each placement
/// draws an offer by weight when its time is up, counts what of it was bought in the run, and locks the offer for a
/// while after its run.
class ShopPackOfferComponent final : public ProfileComponentWithModel<ShopPackOfferComponent, ShopPackOffersConfig> {
public:
    /// Saved under "ShopPackOffer".
    class Model final : public ProfileComponentWithData::IData {
    public:
        /// One placement.
        struct PlacementData {
            std::string ActiveId;              ///< Empty: none runs.
            int32_t LockTime = 0;              ///< The run's end, or the next draw.
            std::vector<int32_t> BoughtCount;  ///< By limit index.
        };

        std::map<std::string, int32_t> OfferLocks;  ///< Not before this time.
        std::vector<PlacementData> Placements;
        int32_t BuyIndex = 0;
        int32_t BuyIndexLimit = 0;
        int32_t BuyLockTime = 0;
        std::vector<std::string> OfferLocksKeys;
        std::vector<int32_t> OfferLocksValues;
    };

    void GameStart() override;
    void Load() override;
    void BeforeSave() override;

    void TryActivateOffer(int32_t placement, bool match);
    bool HasOfferToShow(int32_t placement);
    Ref<ShopPackOfferConfig> GetActiveOffer(int32_t placement);
    int32_t GetRemainTime(int32_t placement);
    int32_t GetPackRemainCount(int32_t placement, int32_t limitIndex);
    int32_t FindPlacementIndexWithOffer(const ShopPackOfferConfig& offer);
    bool HasOfferToShowWithOffer(const ShopPackOfferConfig& offer) { return FindPlacementIndexWithOffer(offer) >= 0; }
    void SelectBuyPlacement(int32_t placement, int32_t limitIndex);
    /// Counts a purchase for the run it was started in.
    void CompletePurchase();
    using IProfileComponent::CompletePurchase;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;
    int32_t BattleLosePlacementIndex() const;

private:
    std::map<std::string, Ref<ShopPackOfferConfig>> OffersById;  ///< Rebuilt from the configuration at each start.

    Model::PlacementData& Placement(int32_t placement);
    int32_t BoughtAt(const Model::PlacementData& record, int32_t limitIndex) const;
    bool Qualifies(const ShopPackOfferConfig& offer, int32_t placement, bool match, int32_t now) const;
    void BuildOffersById();
};

}
