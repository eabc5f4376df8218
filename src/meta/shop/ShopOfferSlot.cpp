/*
 * Applies the rules of one rotating offer slot to a ShopOfferSlotData passed in by the caller,
 * while the slot object itself holds only the configured offers. A draw takes BeginCheck first,
 * then Qualifies for the candidates, then Activate for the winner. A purchase takes
 * SelectBuyReward and later CompletePurchase, with LockTime telling one run from another. The maps
 * must be flattened before saving and rebuilt after loading.
 */
#include "meta/shop/ShopOfferSlot.h"

#include "engine/reflect/Describe.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/ShopSlotOfferConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(ShopOfferSlotData) {
    FIELD(ActiveId);
    FIELD(LockTime);
    FIELD(BuyIndex);
    FIELD(BuyLockTime);
    FIELD(OfferLocksKeys);
    FIELD(OfferLocksValues);
    FIELD(BoughtCountKeys);
    FIELD(BoughtCountValues);
}

namespace {

// Pairs the lists by position and ignores the tail of the longer one: keys a, b, c with values 5,
// 7 give a=5 and b=7. A repeated key keeps its last value.
template <class Key>
void Rebuild(std::map<Key, int32_t>& dictionary, const std::vector<Key>& keys, const std::vector<int32_t>& values) {
    dictionary.clear();
    const size_t count = std::min(keys.size(), values.size());
    for (size_t index = 0; index < count; ++index) {
        dictionary[keys[index]] = values[index];
    }
}

template <class Key>
void Flatten(const std::map<Key, int32_t>& dictionary, std::vector<Key>& keys, std::vector<int32_t>& values) {
    keys.clear();
    values.clear();
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
        values.push_back(value);
    }
}

}

void ShopOfferSlotData::RebuildDictionaries() {
    Rebuild(OfferLocks, OfferLocksKeys, OfferLocksValues);
    Rebuild(BoughtCount, BoughtCountKeys, BoughtCountValues);
}

void ShopOfferSlotData::FlattenDictionaries() {
    Flatten(OfferLocks, OfferLocksKeys, OfferLocksValues);
    Flatten(BoughtCount, BoughtCountKeys, BoughtCountValues);
}

void ShopOfferSlot::Build(const std::vector<Ref<ShopSlotOfferConfig>>& offers) {
    _offers.clear();
    OffersById.clear();
    for (const Ref<ShopSlotOfferConfig>& offer : offers) {
        if (offer) {
            _offers.push_back(offer);
            OffersById[offer->Id()] = offer;
        }
    }
}

bool ShopOfferSlot::BeginCheck(ShopOfferSlotData& data, int32_t checkNextTime, int32_t now) {
    if (now < data.LockTime) {
        return false;
    }
    // Setting the next check before the draw means that a draw without a winner leaves the slot
    // empty until then: at 1000 with a wait of 3600, that is 4600.
    data.ActiveId.clear();
    data.LockTime = now + checkNextTime;
    return true;
}

bool ShopOfferSlot::Qualifies(const ShopOfferSlotData& data, const ShopSlotOfferConfig& offer, int32_t now) {
    const auto lock = data.OfferLocks.find(offer.Id());
    if (lock != data.OfferLocks.end() && lock->second > now) {
        return false;
    }
    return QuestConditionChecker::IsMetSafe(offer.Condition.Get());
}

// The offer's lock counts from the end of the run, not from its start. With now 1000, ActiveTime
// 500 and OfferLockTime 200, the run ends at 1500 and the offer can be drawn again from 1700.
void ShopOfferSlot::Activate(ShopOfferSlotData& data, const ShopSlotOfferConfig& offer, int32_t now) {
    data.ActiveId = offer.Id();
    data.LockTime = now + offer.ActiveTime;
    data.OfferLocks[offer.Id()] = data.LockTime + offer.OfferLockTime;
    data.BoughtCount.clear();
}

Ref<ShopSlotOfferConfig> ShopOfferSlot::ActiveOffer(const ShopOfferSlotData& data) const {
    if (data.ActiveId.empty()) {
        return nullptr;
    }
    const auto found = OffersById.find(data.ActiveId);
    return found == OffersById.end() ? nullptr : found->second;
}

int32_t ShopOfferSlot::RemainTime(const ShopOfferSlotData& data) {
    return std::max(0, data.LockTime - TimeComponent::Timestamp());
}

bool ShopOfferSlot::IsRunning(const ShopOfferSlotData& data) const {
    return ActiveOffer(data) && RemainTime(data) > 0;
}

int32_t ShopOfferSlot::RewardRemainCount(const ShopOfferSlotData& data, int32_t rewardIndex) const {
    const Ref<ShopSlotOfferConfig> offer = ActiveOffer(data);
    if (!offer) {
        return 0;
    }
    const auto bought = data.BoughtCount.find(rewardIndex);
    const int32_t count = bought == data.BoughtCount.end() ? 0 : bought->second;
    // Capping the count at the limit keeps the result from going below zero: limit 2 with 3 bought
    // gives 2 - 2 = 0.
    return offer->Limit - std::min(offer->Limit, count);
}

void ShopOfferSlot::SelectBuyReward(ShopOfferSlotData& data, int32_t rewardIndex) {
    data.BuyIndex = rewardIndex;
    data.BuyLockTime = data.LockTime;
}

// A run is recognised by its end time. If the slot was redrawn after the purchase started,
// LockTime has moved on and the new run's counts stay untouched.
void ShopOfferSlot::CompletePurchase(ShopOfferSlotData& data) {
    if (data.BuyLockTime != data.LockTime) {
        return;
    }
    data.BoughtCount[data.BuyIndex] += 1;
}

std::vector<Ref<IPurchaseProduct>> ShopOfferSlot::Products() const {
    return {_offers.begin(), _offers.end()};
}

}
