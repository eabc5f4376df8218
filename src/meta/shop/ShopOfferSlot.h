#pragma once

#include "core/random/SystemRandom.h"
#include "meta/profile/ProfileComponentBase.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class IPurchaseProduct;
class ShopSlotOfferConfig;

/// What the pet and the triple offers save of their one slot. The dictionaries are kept in memory and stored as
/// parallel lists of keys and values.
class ShopOfferSlotData : public ProfileComponentWithData::IData {
public:
    std::string ActiveId;                       ///< Empty: none runs.
    int32_t LockTime = 0;                       ///< The run's end, or the next draw.
    std::map<std::string, int32_t> OfferLocks;  ///< Not before this time.
    std::map<int32_t, int32_t> BoughtCount;     ///< Reward index -> purchases this run.
    int32_t BuyIndex = 0;                       ///< The reward of the purchase in progress.
    int32_t BuyLockTime = 0;                    ///< LockTime when that purchase started.
    std::vector<std::string> OfferLocksKeys;
    std::vector<int32_t> OfferLocksValues;
    std::vector<int32_t> BoughtCountKeys;
    std::vector<int32_t> BoughtCountValues;

    /// Fills the dictionaries from the stored lists, just after the model was read.
    void RebuildDictionaries();
    /// Fills the stored lists from the dictionaries, just before the model is written.
    void FlattenDictionaries();
};

/// The rules of one rotating slot, shared by the pet and the triple offers: an offer drawn by weight runs for its
/// active time, each of its rewards sells up to the offer's limit in that run, and the offer cannot be drawn again
/// until its lock time after the run has passed. A purchase counts only for the run in which it was started.
class ShopOfferSlot final {
public:
    /// Indexes the configured offers by their identifiers.
    void Build(const std::vector<Ref<ShopSlotOfferConfig>>& offers);
    /// Starts a check when the slot's time is up: clears the slot and sets the next check. False while an offer runs
    /// or the slot waits for its next check.
    static bool BeginCheck(ShopOfferSlotData& data, int32_t checkNextTime, int32_t now);
    /// Not locked and its condition met.
    static bool Qualifies(const ShopOfferSlotData& data, const ShopSlotOfferConfig& offer, int32_t now);
    /// Runs an offer from now and empties the counts.
    static void Activate(ShopOfferSlotData& data, const ShopSlotOfferConfig& offer, int32_t now);
    /// The running offer; none when the slot is empty or its offer left the configuration.
    Ref<ShopSlotOfferConfig> ActiveOffer(const ShopOfferSlotData& data) const;
    static int32_t RemainTime(const ShopOfferSlotData& data);
    /// A known offer runs and has time left.
    bool IsRunning(const ShopOfferSlotData& data) const;
    int32_t RewardRemainCount(const ShopOfferSlotData& data, int32_t rewardIndex) const;
    static void SelectBuyReward(ShopOfferSlotData& data, int32_t rewardIndex);
    /// Counts the purchase in progress for the run it was started in.
    static void CompletePurchase(ShopOfferSlotData& data);
    /// Every configured offer.
    std::vector<Ref<IPurchaseProduct>> Products() const;

private:
    std::vector<Ref<ShopSlotOfferConfig>> _offers;
    std::map<std::string, Ref<ShopSlotOfferConfig>> OffersById;  ///< Rebuilt from the configuration at each start.
};

}
