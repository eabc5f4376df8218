#pragma once

#include "meta/events/EventPackData.h"

#include <string>
#include <vector>

namespace game {

class EventShopItemConfig;
class IPurchaseProduct;
class PlayerProfile;

/// What every timed event does with its discount packs, apart from the event itself: which pack is offered, which of
/// its items the defeat screens offer, and the reset of the purchase counts at every new launch.
class EventPacks final {
public:
    /// The first pack whose condition holds in that spending segment; none when no pack qualifies.
    static const EventPackData* FindShopPack(const std::vector<EventPackData>& packs, PlayerProfile& profile,
                                             const std::string& segment);
    /// The items of the first pack whose condition holds while the player's spending segment is the given one; the
    /// player's own segment is put back afterwards. Empty when no pack qualifies.
    static std::vector<Ref<EventShopItemConfig>> GetShopPack(const std::vector<EventPackData>& packs,
                                                             PlayerProfile& profile, const std::string& segment);
    /// The first item of that pack, without a copy of the pack; none when no pack qualifies or it is empty.
    static Ref<EventShopItemConfig> GetFirstShopPackItem(const std::vector<EventPackData>& packs,
                                                         PlayerProfile& profile, const std::string& segment);
    /// The item with a real-money tier of the lowest number that has purchases left; the first of equal tiers.
    static Ref<EventShopItemConfig> GetTopAvailablePaidItem(const std::vector<Ref<EventShopItemConfig>>& items);
    /// Every item of every pack, whatever its condition, so that an interrupted purchase can complete.
    static std::vector<Ref<IPurchaseProduct>> PurchaseProducts(const std::vector<EventPackData>& packs);
    /// Every item of every pack sells afresh.
    static void ResetPurchaseCounts(const std::vector<EventPackData>& packs, PlayerProfile& profile);
};

}
