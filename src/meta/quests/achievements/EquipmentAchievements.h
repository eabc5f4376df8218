#pragma once

#include "battle/runtime/core/Rarity.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"

#include <vector>

namespace game {

class EquipmentItem;
class EquipmentItemConfig;

namespace Achievements {

/// Items or parts of one configuration received.
class CollectedEquipment final : public IAchievementData {
public:
    Ref<EquipmentItemConfig> Config;
    int Amount = 0;
};

/// An item was put on.
class EquipedEquipment final : public IAchievementData {
public:
    Ref<EquipmentItem> Item;
};

/// A class's equipment level went up to Level.
class EquipmentLevelUpgraded final : public IAchievementData {
public:
    EquipmentClass Class = EquipmentClass::None;
    int Level = 0;
};

/// An item's rank went up.
class EquipmentRankUpgraded final : public IAchievementData {
public:
    Ref<EquipmentItem> Item;
};

/// The hero's rated strength; no feature reports it.
class HeroRateStats final : public IAchievementData {
public:
    int CurrentDamage = 0;
    int CurrentHealth = 0;

    bool operator==(const HeroRateStats& other) const {
        return CurrentDamage == other.CurrentDamage && CurrentHealth == other.CurrentHealth;
    }
};

/// Parts or items of one configuration collected.
class CollectEquipment final : public IAchievementType {
public:
    Ref<EquipmentItemConfig> Equipment;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Receipts of items of the listed rarities and classes, one each whatever the amount.
class CollectEquipments final : public IAchievementType {
public:
    std::vector<Rarity> Rarities;
    std::vector<EquipmentClass> Types;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Items put on that pass the rarity, class and class-level filters; starts from the fitting items already worn.
class EquipEquipments final : public IAchievementType, public IAchievementInitializer {
public:
    std::vector<Rarity> Rarities;
    int MinLevel = 0;
    std::vector<EquipmentClass> Types;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
    void Initialize(Achievement& achievement, PlayerProfile& profile) const override;
};

/// Items of a rarity and rank put on; starts from those already worn.
class EquipEquipmentWithRank final : public IAchievementType, public IAchievementInitializer {
public:
    game::Rarity Rarity = game::Rarity::Common;
    int Rank = 0;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
    void Initialize(Achievement& achievement, PlayerProfile& profile) const override;
};

/// Every slot worn, at a minimum rarity and class level.
class EquipAllSlots final : public IAchievementType {
public:
    Rarity MinRarity = Rarity::Common;
    int MinLevel = 0;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// The hero's best rated damage or health.
class AchieveStats final : public IAchievementType {
public:
    enum class StatType { Damage = 0, Health = 1 };

    StatType Type = StatType::Damage;

    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Level-ups of a class that reach RequiredLevel; any level-up of the class below 1.
class UpgradeEquipmentLevel final : public IAchievementType {
public:
    int RequiredLevel = 0;
    EquipmentClass Class = EquipmentClass::MeleeWeapon;

    bool IsVisible() const override;
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// A class's level raised by Delta from where it stood when the achievement began.
class EquipmentLevelUp final : public IAchievementType, public IAchievementValue, public IAchievementInitializer {
public:
    EquipmentClass Class = EquipmentClass::MeleeWeapon;
    int Delta = 1;

    bool IsVisible() const override;
    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
    float Get(PlayerProfile& profile) const override;
    void Initialize(Achievement& achievement, PlayerProfile& profile) const override;
};

/// Rank-ups that bring an item to at least Rank.
class EquipmentStars final : public IAchievementType {
public:
    int Rank = 0;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Counts nothing.
class MergeItem final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// The attack of the equipment stats times Multiplayer, cut to thousands above 1000.
class HeroAttackMultiplayer final : public IAchievementValue {
public:
    float Multiplayer = 1.0f;

    float Get(PlayerProfile& profile) const override;
};

/// The health of the equipment stats times Multiplayer, cut to thousands above 1000.
class HeroHealthMultiplayer final : public IAchievementValue {
public:
    float Multiplayer = 1.0f;

    float Get(PlayerProfile& profile) const override;
};

/// The class's level plus Delta; progress shows over the last Delta levels.
class EquipmentLevelDelta final : public IAchievementValue {
public:
    EquipmentClass Class = EquipmentClass::MeleeWeapon;
    int Delta = 1;

    float Get(PlayerProfile& profile) const override;
    float GetFromValue(PlayerProfile& profile, const Achievement& achievement) const override;
};

/// The class's level plus Delta, from 0.
class EquipmentMaxLevel final : public IAchievementValue {
public:
    EquipmentClass Class = EquipmentClass::MeleeWeapon;
    int Delta = 1;

    float Get(PlayerProfile& profile) const override;
};

}

}
