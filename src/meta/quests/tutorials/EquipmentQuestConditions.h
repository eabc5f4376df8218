#pragma once

#include "battle/runtime/core/Rarity.h"
#include "battle/units/unit/HeroStatType.h"
#include "core/math/Comparator.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/quests/tutorials/QuestConditionWithPlayerProfile.h"

#include <cstdint>

namespace game {

class EquipmentItemConfig;

namespace QuestConditions {

/// Some item of the configuration is held and not worn.
class CanStartEquipTutorial final : public QuestConditionWithPlayerProfile {
public:
    Ref<EquipmentItemConfig> Item;

    bool IsMet() const override;
};

/// The equipment has an item to put on.
class HasItemsToEquip final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// Some item of the rarity has reached the top rank with at least Amount spare copies.
class HasEquipWithMaxRank final : public QuestConditionWithPlayerProfile {
public:
    game::Rarity Rarity = game::Rarity::Common;
    int32_t Amount = 0;

    bool IsMet() const override;
};

/// The class can be upgraded now and an item of it is worn, or not, as Equiped asks.
class HasItemCanUpgrade final : public QuestConditionWithPlayerProfile {
public:
    bool Equiped = true;
    game::EquipmentClass EquipmentClass = game::EquipmentClass::MeleeWeapon;

    bool IsMet() const override;
    static bool IsMet(PlayerProfile& profile, bool equipped, game::EquipmentClass type);
};

/// A worn weapon, melee or ranged, can be upgraded now.
class HasEquippedWeaponCanUpgrade final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// Some item, worn or not as Equipped asks, can go up a rank now.
class HasItemCanUpgradeRank final : public QuestConditionWithPlayerProfile {
public:
    bool Equipped = true;

    bool IsMet() const override;
};

/// Some item of the class, rank and rarity, worn when Weared asks.
class HasEquipmentWithRarityAndClass final : public QuestConditionWithPlayerProfile {
public:
    EquipmentClass Class = EquipmentClass::MeleeWeapon;
    game::Rarity Rarity = game::Rarity::Common;
    int32_t Rank = 0;
    bool Weared = false;  ///< Only worn items count.

    bool IsMet() const override;
};

/// Some item of the configuration is worn.
class HasEquippedEquipment final : public QuestConditionWithPlayerProfile {
public:
    Ref<EquipmentItemConfig> Item;

    bool IsMet() const override;
};

/// Some built item whose base stat is Stat has a base value that meets the comparator.
class HasEquipmentWithStat final : public QuestConditionWithPlayerProfile {
public:
    HeroStatType Stat = HeroStatType::Attack;
    ComparatorFloat Value;

    bool IsMet() const override;
};

/// Never met; the field is not read.
class HasItemForMerge final : public QuestConditionWithPlayerProfile {
public:
    bool WithNotification = false;

    bool IsMet() const override;
};

}

}
