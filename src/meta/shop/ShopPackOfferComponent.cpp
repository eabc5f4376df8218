/*
 * Runs the rotating pack offers, with a record of active offer, end time and purchase counts for
 * each placement, while the offer locks are shared by all placements. TryActivateOffer fills a
 * placement when its time is up, and SelectBuyPlacement followed by CompletePurchase counts a
 * sale. Records hold offer identifiers, which are resolved through an index built from the
 * configuration in both Load and GameStart. The lock map is saved as two parallel lists, so Load
 * and BeforeSave convert between the two forms.
 */
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopRandom.h"

#include "core/random/ProbabilityByRange.h"
#include "engine/reflect/Describe.h"
#include "meta/payments/IPurchaseProduct.h"
#include "meta/profile/ProfileComponentList.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/ShopPackOfferConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(ShopPackOfferComponent::Model::PlacementData) {
    FIELD(ActiveId);
    FIELD(LockTime);
    FIELD(BoughtCount);
}

DESCRIBE(ShopPackOfferComponent::Model) {
    FIELD(Placements);
    FIELD(BuyIndex);
    FIELD(BuyIndexLimit);
    FIELD(BuyLockTime);
    FIELD(OfferLocksKeys);
    FIELD(OfferLocksValues);
}

PROFILE_COMPONENT_WITH_MODEL(ShopPackOffer, ShopPackOfferComponent, "ShopPackOffer");

void ShopPackOfferComponent::GameStart() {
    BuildOffersById();
}

void ShopPackOfferComponent::BuildOffersById() {
    OffersById.clear();
    if (!Config()) {
        return;
    }
    for (const Ref<ShopPackOfferConfig>& offer : Config()->Offers) {
        if (!offer) {
            continue;
        }
        OffersById[offer->Id()] = offer;
        // Items get their pointer to the group here, so it is set again whenever the index is
        // rebuilt.
        if (Ref<ShopPackOfferGroupConfig> group = Cast<ShopPackOfferGroupConfig>(offer)) {
            group->LinkItems();
        }
    }
}

void ShopPackOfferComponent::Load() {
    Model& model = Data();
    model.OfferLocks.clear();
    const size_t count = std::min(model.OfferLocksKeys.size(), model.OfferLocksValues.size());
    for (size_t index = 0; index < count; ++index) {
        model.OfferLocks[model.OfferLocksKeys[index]] = model.OfferLocksValues[index];
    }
    BuildOffersById();
}

void ShopPackOfferComponent::BeforeSave() {
    Model& model = Data();
    model.OfferLocksKeys.clear();
    model.OfferLocksValues.clear();
    for (const auto& [id, lock] : model.OfferLocks) {
        model.OfferLocksKeys.push_back(id);
        model.OfferLocksValues.push_back(lock);
    }
}

// Creates missing records on demand: asking for placement 3 when only one record exists grows the
// list to four. A negative placement falls back to 0. Growth can move the records, so a reference
// from an earlier call must not be used after it.
ShopPackOfferComponent::Model::PlacementData& ShopPackOfferComponent::Placement(int32_t placement) {
    auto& placements = Data().Placements;
    const size_t index = static_cast<size_t>(std::max(0, placement));
    if (placements.size() <= index) {
        placements.resize(index + 1);
    }
    return placements[index];
}

// An offer locked until 5000 is refused at 4999 and allowed at 5000. With match set, the offer
// must name this placement; without it, an offer that names no placement fits too.
bool ShopPackOfferComponent::Qualifies(const ShopPackOfferConfig& offer, int32_t placement, bool match,
                                       int32_t now) const {
    const auto lock = Data().OfferLocks.find(offer.Id());
    if (lock != Data().OfferLocks.end() && lock->second > now) {
        return false;
    }
    if (match && offer.Placements.empty()) {
        return false;
    }
    const auto& placements = offer.Placements;
    if (!placements.empty() && std::find(placements.begin(), placements.end(), placement) == placements.end()) {
        return false;
    }
    return QuestConditionChecker::IsMetSafe(offer.Condition.Get());
}

void ShopPackOfferComponent::TryActivateOffer(int32_t placement, bool match) {
    const int32_t now = TimeComponent::Timestamp();
    Model::PlacementData& record = Placement(placement);
    if (now < record.LockTime || !Config()) {
        return;
    }
    // The slot is emptied and the next check set before the draw, so a draw without candidates
    // waits CheckNextTime instead of repeating on the next call. A winner overwrites that time
    // with the end of its run.
    record.ActiveId.clear();
    record.LockTime = now + Config()->CheckNextTime;
    ProbabilityByRange<Ref<ShopPackOfferConfig>> table;
    for (const Ref<ShopPackOfferConfig>& offer : Config()->Offers) {
        if (offer && Qualifies(*offer, placement, match, now) && offer->Weight) {
            table.Add(offer, offer->Weight->Get());
        }
    }
    if (table.Count() == 0) {
        return;
    }
    const Ref<ShopPackOfferConfig> drawn = table.Get(ShopRandom::Source());
    record.ActiveId = drawn->Id();
    record.LockTime = now + drawn->ActiveTime;
    record.BoughtCount.clear();
    // The lock is counted from the run's end: with now 1000, ActiveTime 500 and OfferLockTime 200,
    // the run ends at 1500 and the offer stays locked until 1700. Other placements see the same
    // lock and cannot draw it meanwhile.
    Data().OfferLocks[drawn->Id()] = record.LockTime + drawn->OfferLockTime;
}

// BoughtCount grows only when a purchase is counted, so an index past its end means that nothing
// was bought.
int32_t ShopPackOfferComponent::BoughtAt(const Model::PlacementData& record, int32_t limitIndex) const {
    const bool inRange = limitIndex >= 0 && limitIndex < static_cast<int32_t>(record.BoughtCount.size());
    return inRange ? record.BoughtCount[limitIndex] : 0;
}

Ref<ShopPackOfferConfig> ShopPackOfferComponent::GetActiveOffer(int32_t placement) {
    const Model::PlacementData& record = Placement(placement);
    const auto found = OffersById.find(record.ActiveId);
    // A saved identifier may belong to an offer that has since left the configuration; it then
    // counts as no offer.
    return record.ActiveId.empty() || found == OffersById.end() ? nullptr : found->second;
}

int32_t ShopPackOfferComponent::GetRemainTime(int32_t placement) {
    return std::max(0, Placement(placement).LockTime - TimeComponent::Timestamp());
}

bool ShopPackOfferComponent::HasOfferToShow(int32_t placement) {
    const Ref<ShopPackOfferConfig> offer = GetActiveOffer(placement);
    if (!offer || GetRemainTime(placement) <= 0) {
        return false;
    }
    const Model::PlacementData& record = Placement(placement);
    // One limit with stock left is enough. In a group with limits 1 and 2 and counts 1 and 1,
    // index 1 still has one to sell, so the offer shows.
    for (int32_t limitIndex = 0; limitIndex < offer->LimitCounts(); ++limitIndex) {
        if (BoughtAt(record, limitIndex) < offer->GetLimit(limitIndex)) {
            return true;
        }
    }
    return false;
}

int32_t ShopPackOfferComponent::GetPackRemainCount(int32_t placement, int32_t limitIndex) {
    const Ref<ShopPackOfferConfig> offer = GetActiveOffer(placement);
    if (!offer) {
        return 0;
    }
    return std::max(0, offer->GetLimit(limitIndex) - BoughtAt(Placement(placement), limitIndex));
}

// Offers are compared by object, not by identifier, and the lowest matching placement wins.
// Sold-out and expired runs are skipped, which leaves -1 when no placement can sell the offer.
int32_t ShopPackOfferComponent::FindPlacementIndexWithOffer(const ShopPackOfferConfig& offer) {
    const int32_t count = static_cast<int32_t>(Data().Placements.size());
    for (int32_t placement = 0; placement < count; ++placement) {
        if (HasOfferToShow(placement) && GetActiveOffer(placement).Get() == &offer) {
            return placement;
        }
    }
    return -1;
}

void ShopPackOfferComponent::SelectBuyPlacement(int32_t placement, int32_t limitIndex) {
    Data().BuyIndex = placement;
    Data().BuyIndexLimit = limitIndex;
    Data().BuyLockTime = Placement(placement).LockTime;
}

// LockTime identifies the run, so a purchase that finishes after the placement was redrawn is not
// counted against the new offer. The list is extended first when this limit index has not been
// bought before.
void ShopPackOfferComponent::CompletePurchase() {
    Model& model = Data();
    Model::PlacementData& record = Placement(model.BuyIndex);
    if (model.BuyLockTime != record.LockTime || model.BuyIndexLimit < 0) {
        return;
    }
    if (record.BoughtCount.size() <= static_cast<size_t>(model.BuyIndexLimit)) {
        record.BoughtCount.resize(model.BuyIndexLimit + 1, 0);
    }
    record.BoughtCount[model.BuyIndexLimit] += 1;
}

std::vector<Ref<IPurchaseProduct>> ShopPackOfferComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    if (!Config()) {
        return products;
    }
    for (const Ref<ShopPackOfferConfig>& offer : Config()->Offers) {
        if (!offer) {
            continue;
        }
        products.push_back(offer);
        // Group items are not ShopPackOfferConfig objects and cannot stand in the configured list
        // themselves, so they are added here after their group.
        if (const auto* group = dynamic_cast<const ShopPackOfferGroupConfig*>(offer.Get())) {
            for (const Ref<ShopPackOfferGroupItemConfig>& item : group->Offers) {
                products.push_back(item);
            }
        }
    }
    return products;
}

int32_t ShopPackOfferComponent::BattleLosePlacementIndex() const {
    return Config() ? Config()->BattleLosePlacementIndex : 0;
}

}
