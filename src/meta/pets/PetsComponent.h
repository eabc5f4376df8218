#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/Json.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"
#include "meta/profile/ProfileComponentBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The player's pets: each owned kind once, with its level and spare copies. Every owned pet adds attack, health and
/// defence to the hero; the selected one also lends its traits and fights beside the hero. Levels cost copies of the
/// pet and bones.
class PetsComponent final : public ProfileComponentWithModel<PetsComponent, PetsConfig> {
public:
    /// Saved under "Pets".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t Selected = 0;             ///< Index into Items; -1: none. The default selects the first pet obtained.
        std::vector<Ref<PetItem>> Items;  ///< In the order of first acquisition.
    };

    /// The owned pets, in order.
    const std::vector<Ref<PetItem>>& Collection() const { return Data().Items; }
    /// None when the selection is outside the list.
    Ref<PetItem> Selected() const;
    /// None, or a pet that is not owned, selects none.
    void Select(const Ref<PetItem>& item);
    /// A new kind starts at level 1 with no copies; then the copies are added.
    void Add(const Ref<PetConfig>& config, int32_t amount);
    /// Pays the copies and bones of the next level; false, with the wallet's offer shown, when one is short.
    bool UpgradePetLevel(const Ref<PetItem>& item, bool refreshStats);
    /// Raises the rarest pets first, each as far as the prices allow. False when nothing was raised.
    bool UpgradeAll();
    /// The feature is open and some pet can pay for its next level.
    bool NeedShowNotification() const;
    /// "Pet{Rarity}Level": the average level of the owned pets of each rarity.
    void FillAnalyticsData(engine::OrderedMap<std::string, engine::Json>& data) const;
    /// Replaces the owned pets of the same names with the incoming ones, which go to the end; the selection follows
    /// the pet it pointed at.
    void ApplyServerChange(const std::vector<Ref<PetItem>>& items);

    /// Whether every price of the pet's next level can be paid now.
    bool CanUpgrade(const PetItem& item) const;
    /// The owned pet of that kind; none when there is none.
    Ref<PetItem> Find(const PetConfig& config) const;
    /// The highest level among the owned pets, 1 when none is owned.
    int32_t MaxLevel() const;

private:
    int32_t IndexOf(const PetItem* item) const;
    void RecalculateStats(bool showPowerChangedFx);
};

}
