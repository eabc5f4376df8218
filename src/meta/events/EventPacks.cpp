/*
 * Picks the offered pack by trying the conditions in list order while the profile temporarily
 * carries the given spending segment, then serves that pack's items whole or just the first. The
 * remaining functions judge no conditions: one chooses a paid item from a list it is handed, the
 * others run over all packs to gather the products or reset their counts.
 */
#include "meta/events/EventPacks.h"

#include "meta/payments/IPurchaseProduct.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/EventShopItemConfig.h"

namespace game {

namespace {

/// Puts the player's spending segment back however the conditions end.
class SegmentOverride final {
public:
    // The player's own segment is copied in the initializer list, before the body overwrites it;
    // the destructor writes that copy back.
    SegmentOverride(PurchaseComponent& purchases, const std::string& segment)
        : _purchases(purchases), _own(purchases.RFMSegment()) {
        _purchases.SetRFMSegment(segment);
    }
    ~SegmentOverride() { _purchases.SetRFMSegment(_own); }
    SegmentOverride(const SegmentOverride&) = delete;
    SegmentOverride& operator=(const SegmentOverride&) = delete;

private:
    PurchaseComponent& _purchases;
    std::string _own;
};

/// The tier of a real-money price tier; none for any other price.
const ShopItemConfig::InAppTier* InAppTierOf(const EventShopItemConfig& item) {
    return Cast<ShopItemConfig::InAppTier>(item.Price.Get());
}

}

const EventPackData* EventPacks::FindShopPack(const std::vector<EventPackData>& packs, PlayerProfile& profile,
                                              const std::string& segment) {
    // Must stay alive through the loop, as the conditions are judged under the given segment;
    // leaving by either return undoes it.
    const SegmentOverride override(profile.Purchases(), segment);
    for (const EventPackData& pack : packs) {
        if (QuestConditionChecker::IsMetSafe(pack.Condition.Get())) {
            // Points into the caller's vector, so it is valid only while that vector is left
            // unchanged.
            return &pack;
        }
    }
    return nullptr;
}

std::vector<Ref<EventShopItemConfig>> EventPacks::GetShopPack(const std::vector<EventPackData>& packs,
                                                              PlayerProfile& profile, const std::string& segment) {
    const EventPackData* pack = FindShopPack(packs, profile, segment);
    return pack ? pack->Items : std::vector<Ref<EventShopItemConfig>>{};
}

Ref<EventShopItemConfig> EventPacks::GetFirstShopPackItem(const std::vector<EventPackData>& packs,
                                                          PlayerProfile& profile, const std::string& segment) {
    const EventPackData* pack = FindShopPack(packs, profile, segment);
    return pack && !pack->Items.empty() ? pack->Items.front() : nullptr;
}

Ref<EventShopItemConfig> EventPacks::GetTopAvailablePaidItem(const std::vector<Ref<EventShopItemConfig>>& items) {
    Ref<EventShopItemConfig> top;
    int topTier = 0;
    for (const Ref<EventShopItemConfig>& item : items) {
        if (!item) {
            continue;
        }
        const ShopItemConfig::InAppTier* tier = InAppTierOf(*item);
        if (!tier || item->GetRemainPurchaseCount() <= 0) {
            continue;
        }
        // The strict comparison keeps the earlier of equal tiers: for tiers 5, 3, 3 the second
        // item wins.
        if (!top || tier->Tier < topTier) {
            top = item;
            topTier = tier->Tier;
        }
    }
    return top;
}

std::vector<Ref<IPurchaseProduct>> EventPacks::PurchaseProducts(const std::vector<EventPackData>& packs) {
    std::vector<Ref<IPurchaseProduct>> products;
    for (const EventPackData& pack : packs) {
        for (const Ref<EventShopItemConfig>& item : pack.Items) {
            if (item) {
                // An item that two packs share is listed twice.
                products.push_back(item);
            }
        }
    }
    return products;
}

// Walks all packs rather than the offered one, so items sold under another segment are reset too.
void EventPacks::ResetPurchaseCounts(const std::vector<EventPackData>& packs, PlayerProfile& profile) {
    for (const EventPackData& pack : packs) {
        for (const Ref<EventShopItemConfig>& item : pack.Items) {
            if (item) {
                item->ResetPurchaseCount(profile);
            }
        }
    }
}

}
