/*
 * Answers yes-or-no questions about the player's equipment for quests and tutorials. Each check
 * reads the profile at the moment of the call and keeps no result, so the answer changes as items
 * are equipped or upgraded. Most go through AnyItem, which needs one single item to satisfy the
 * whole test; properties spread over two items do not add up. A missing profile makes a condition
 * unmet rather than an error.
 */
#include "meta/quests/tutorials/EquipmentQuestConditions.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

DESCRIBE(QuestConditions::CanStartEquipTutorial, IQuestCondition) {
    FIELD(Item);
}
DESCRIBE(QuestConditions::HasItemsToEquip, IQuestCondition) {}
DESCRIBE(QuestConditions::HasEquipWithMaxRank, IQuestCondition) {
    FIELD(Rarity);
    FIELD(Amount);
}
DESCRIBE(QuestConditions::HasItemCanUpgrade, IQuestCondition) {
    FIELD(Equiped);
    FIELD(EquipmentClass);
}
DESCRIBE(QuestConditions::HasEquippedWeaponCanUpgrade, IQuestCondition) {}
DESCRIBE(QuestConditions::HasItemCanUpgradeRank, IQuestCondition) {
    FIELD(Equipped);
}
DESCRIBE(QuestConditions::HasEquipmentWithRarityAndClass, IQuestCondition) {
    FIELD(Class);
    FIELD(Rarity);
    FIELD(Rank);
    FIELD(Weared);
}
DESCRIBE(QuestConditions::HasEquippedEquipment, IQuestCondition) {
    FIELD(Item);
}
DESCRIBE(QuestConditions::HasEquipmentWithStat, IQuestCondition) {
    FIELD(Stat);
    FIELD(Value);
}
DESCRIBE(QuestConditions::HasItemForMerge, IQuestCondition) {
    FIELD(WithNotification);
}

namespace QuestConditions {

namespace {

/// Whether some item of the profile's equipment passes the test; false without a profile.
template <class TTest>
bool AnyItem(PlayerProfile* profile, TTest test) {
    if (!profile) {
        return false;
    }
    const std::vector<Ref<EquipmentItem>>& items = profile->Equip().Items();
    // Stops at the first item that passes. Items are dereferenced unchecked, so the list must hold
    // no null references, while an item's Config() may be null and is tested by the callers that
    // read it.
    return std::ranges::any_of(items, [&](const Ref<EquipmentItem>& item) { return test(*item); });
}

// An unset config matches nothing. Without that test, a condition with no Item would match an item
// whose own Config() is null.
bool IsOf(const EquipmentItem& item, const Ref<EquipmentItemConfig>& config) {
    return config && item.Config() == config;
}

}

// Looks for an unworn item, not for the absence of a worn one: with two items of the
// configuration, one worn and one not, the condition is met.
bool CanStartEquipTutorial::IsMet() const {
    return AnyItem(Profile(), [&](const EquipmentItem& item) { return IsOf(item, Item) && !item.Equipped(); });
}

bool HasItemsToEquip::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && static_cast<bool>(profile->Equip().GetAnyItemToEquip());
}

bool HasEquipWithMaxRank::IsMet() const {
    PlayerProfile* profile = Profile();
    // RankMax is read before AnyItem runs, so its own null check would come too late for the
    // profile here.
    if (!profile || !profile->Equip().Config()) {
        return false;
    }
    const int32_t rankMax = profile->Equip().Config()->RankMax;
    return AnyItem(profile, [&](const EquipmentItem& item) {
        // Copies are counted per item: with Amount 3, two items holding 2 copies each do not meet
        // the condition.
        return item.Rank >= rankMax && item.Config() && item.Config()->Rarity == Rarity && item.Copy >= Amount;
    });
}

bool HasItemCanUpgrade::IsMet() const {
    PlayerProfile* profile = Profile();
    return profile && IsMet(*profile, Equiped, EquipmentClass);
}

// Takes its inputs as arguments instead of fields, so HasEquippedWeaponCanUpgrade can ask about
// two classes without building conditions. Upgrading is decided for the class as a whole; the item
// search only confirms that an item of that class is in the wanted state.
bool HasItemCanUpgrade::IsMet(PlayerProfile& profile, bool equipped, game::EquipmentClass type) {
    if (!profile.Equip().CanUpgradeClass(type)) {
        return false;
    }
    return AnyItem(&profile, [&](const EquipmentItem& item) {
        return item.Equipped() == equipped && item.Config() && item.Config()->Class == type;
    });
}

bool HasEquippedWeaponCanUpgrade::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile) {
        return false;
    }
    return HasItemCanUpgrade::IsMet(*profile, true, EquipmentClass::MeleeWeapon) ||
           HasItemCanUpgrade::IsMet(*profile, true, EquipmentClass::RangedWeapon);
}

bool HasItemCanUpgradeRank::IsMet() const {
    PlayerProfile* profile = Profile();
    return AnyItem(profile, [&](const EquipmentItem& item) {
        // Using profile unchecked relies on AnyItem, which calls the test only when the profile
        // exists.
        return item.Equipped() == Equipped && profile->Equip().CanUpgradeEquipmentRank(&item);
    });
}

bool HasEquipmentWithRarityAndClass::IsMet() const {
    return AnyItem(Profile(), [&](const EquipmentItem& item) {
        const bool kind = item.Config() && item.Config()->Class == Class && item.Config()->Rarity == Rarity;
        // Rank must be equal, so an item of rank 4 fails a condition for rank 3. Weared only
        // narrows: when false it accepts worn and unworn items alike, unlike Equipped in
        // HasItemCanUpgradeRank, where false demands an unworn one.
        return kind && item.Rank == Rank && (!Weared || item.Equipped());
    });
}

bool HasEquippedEquipment::IsMet() const {
    return AnyItem(Profile(), [&](const EquipmentItem& item) { return IsOf(item, Item) && item.Equipped(); });
}

bool HasEquipmentWithStat::IsMet() const {
    PlayerProfile* profile = Profile();
    if (!profile || !profile->Equip().Config()) {
        return false;
    }
    const EquipmentsConfig& catalogue = *profile->Equip().Config();
    return AnyItem(profile, [&](const EquipmentItem& item) {
        // Config() is tested before its Class is read, so the order of these checks matters. An
        // item of a class with another base stat is skipped whatever its value.
        if (!item.IsUnlocked() || !item.Config() || catalogue.BaseStatType(item.Config()->Class) != Stat) {
            return false;
        }
        // The value compared is the base one for the item's current rank, so ranking up an item
        // can change the answer.
        return Value.IsMet(item.Config()->GetBaseStatValue(catalogue, item.Rank));
    });
}

bool HasItemForMerge::IsMet() const {
    return false;
}

}

}
