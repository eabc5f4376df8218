/*
 * Measures progress on equipment: items received and put on, class levels, ranks and hero stats.
 * GetChange converts a record into a number, Initialize sets the starting progress from what the
 * player already has, and the Get methods compute amounts from the player's current equipment.
 * Levels belong to an equipment class and are read from EquipComponent, whereas rank is read from
 * the item and rarity from its configuration. GetChange and IsVisible receive no profile, so those
 * that need live equipment fetch the current player's.
 */
#include "meta/quests/achievements/EquipmentAchievements.h"

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementRecordCast.h"

#include <cmath>

namespace game {

DESCRIBE(Achievements::CollectedEquipment, IAchievementData) {
    FIELD(Config).Optional();
    FIELD(Amount);
}
DESCRIBE(Achievements::EquipedEquipment, IAchievementData) {
    FIELD(Item).Optional();
}
DESCRIBE(Achievements::EquipmentLevelUpgraded, IAchievementData) {
    FIELD(Class);
    FIELD(Level);
}
DESCRIBE(Achievements::EquipmentRankUpgraded, IAchievementData) {
    FIELD(Item).Optional();
}
DESCRIBE(Achievements::HeroRateStats, IAchievementData) {
    FIELD(CurrentDamage);
    FIELD(CurrentHealth);
}
DESCRIBE(Achievements::CollectEquipment, IAchievementType) {
    FIELD(Equipment).Optional();
}
DESCRIBE(Achievements::CollectEquipments, IAchievementType) {
    FIELD(Rarities);
    FIELD(Types);
}
DESCRIBE(Achievements::EquipEquipments, IAchievementType) {
    FIELD(Rarities);
    FIELD(MinLevel);
    FIELD(Types);
}
DESCRIBE(Achievements::EquipEquipmentWithRank, IAchievementType) {
    FIELD(Rarity);
    FIELD(Rank);
}
DESCRIBE(Achievements::EquipAllSlots, IAchievementType) {
    FIELD(MinRarity);
    FIELD(MinLevel);
}
DESCRIBE_ENUM(Achievements::AchieveStats::StatType, Damage, Health);
DESCRIBE(Achievements::AchieveStats, IAchievementType) {
    FIELD(Type);
}
DESCRIBE(Achievements::UpgradeEquipmentLevel, IAchievementType) {
    FIELD(RequiredLevel);
    FIELD(Class);
}
DESCRIBE(Achievements::EquipmentLevelUp, IAchievementType) {
    FIELD(Class);
    FIELD(Delta);
}
DESCRIBE(Achievements::EquipmentStars, IAchievementType) {
    FIELD(Rank);
}
DESCRIBE(Achievements::MergeItem, IAchievementType) {}
DESCRIBE(Achievements::HeroAttackMultiplayer, IAchievementValue) {
    FIELD(Multiplayer);
}
DESCRIBE(Achievements::HeroHealthMultiplayer, IAchievementValue) {
    FIELD(Multiplayer);
}
DESCRIBE(Achievements::EquipmentLevelDelta, IAchievementValue) {
    FIELD(Class);
    FIELD(Delta);
}
DESCRIBE(Achievements::EquipmentMaxLevel, IAchievementValue) {
    FIELD(Class);
    FIELD(Delta);
}

namespace Achievements {

namespace {

// Returns a pointer into the current player's profile, or null when there is no profile, so
// callers must test it before use. The component stays owned by the profile.
EquipComponent* CurrentEquipment() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? &profile->Equip() : nullptr;
}

/// Above 1000, cut down to whole thousands.
float CutToThousands(float value) {
    // Truncates, never rounds up: 2750 becomes 2000 and 1999 becomes 1000, while 999.5 passes
    // through unchanged.
    return value > 1000.0f ? 1000.0f * std::trunc(value / 1000.0f) : value;
}

/// Adds 1 for every worn item that a put-on record of that item would count.
void CountWorn(const IAchievementType& type, Achievement& achievement, PlayerProfile& profile) {
    // Feeds made-up put-on records through the type's own GetChange, so the filters are written
    // once and worn items are judged like newly equipped ones. It adds to Value without resetting
    // it, so a second call would count the same items again.
    for (const Ref<EquipmentItem>& item : profile.Equip().Items()) {
        if (!item->Equipped()) {
            continue;
        }
        EquipedEquipment record;
        record.Item = item;
        achievement.Value += type.GetChange(record);
    }
}

}

bool CollectEquipment::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<CollectEquipment>(other);
    return same && same->Equipment == Equipment;
}

float CollectEquipment::GetChange(const IAchievementData& record) const {
    const auto* collected = RecordAs<CollectedEquipment>(record);
    // Returns the whole amount, so a record of 5 parts gives 5. An unset Equipment is no wildcard
    // here, unlike the unset pet or hero in the collection achievements.
    return collected && collected->Config == Equipment ? static_cast<float>(collected->Amount) : 0.0f;
}

bool CollectEquipments::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<CollectEquipments>(other);
    return same && ListsEqual(Rarities, same->Rarities) && ListsEqual(Types, same->Types);
}

float CollectEquipments::GetChange(const IAchievementData& record) const {
    const auto* collected = RecordAs<CollectedEquipment>(record);
    // The filters read rarity and class from the configuration, so a record without one cannot be
    // judged and counts 0.
    if (!collected || !collected->Config) {
        return 0.0f;
    }
    const EquipmentItemConfig& config = *collected->Config;
    return Passes(Rarities, config.Rarity) && Passes(Types, config.Class) ? 1.0f : 0.0f;
}

bool EquipEquipments::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<EquipEquipments>(other);
    return same && same->MinLevel == MinLevel && ListsEqual(Rarities, same->Rarities) && ListsEqual(Types, same->Types);
}

float EquipEquipments::GetChange(const IAchievementData& record) const {
    const auto* equipped = RecordAs<EquipedEquipment>(record);
    EquipComponent* equipment = CurrentEquipment();
    // Each link is tested before the next is followed; the item, its configuration and the current
    // player's equipment are all needed below.
    if (!equipped || !equipped->Item || !equipped->Item->Config() || !equipment) {
        return 0.0f;
    }
    const EquipmentItemConfig& config = *equipped->Item->Config();
    if (!Passes(Rarities, config.Rarity) || !Passes(Types, config.Class)) {
        return 0.0f;
    }
    // The level is that of the item's class, not of the item itself. With MinLevel 5, a class at
    // level 5 passes and one at 4 does not.
    return equipment->GetLevel(config.Class) >= MinLevel ? 1.0f : 0.0f;
}

void EquipEquipments::Initialize(Achievement& achievement, PlayerProfile& profile) const {
    CountWorn(*this, achievement, profile);
}

bool EquipEquipmentWithRank::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<EquipEquipmentWithRank>(other);
    return same && same->Rarity == Rarity && same->Rank == Rank;
}

float EquipEquipmentWithRank::GetChange(const IAchievementData& record) const {
    const auto* equipped = RecordAs<EquipedEquipment>(record);
    if (!equipped || !equipped->Item || !equipped->Item->Config()) {
        return 0.0f;
    }
    const EquipmentItem& item = *equipped->Item;
    // Both must match exactly: with Rank 2, an item of rank 3 does not count. EquipmentStars, by
    // contrast, accepts higher ranks.
    return item.Config()->Rarity == Rarity && item.Rank == Rank ? 1.0f : 0.0f;
}

void EquipEquipmentWithRank::Initialize(Achievement& achievement, PlayerProfile& profile) const {
    CountWorn(*this, achievement, profile);
}

bool EquipAllSlots::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<EquipAllSlots>(other);
    return same && same->MinRarity == MinRarity && same->MinLevel == MinLevel;
}

float EquipAllSlots::GetChange(const IAchievementData& record) const {
    EquipComponent* equipment = CurrentEquipment();
    // The record serves only as a trigger. Its item is not read, and the whole outfit is checked
    // afresh from the current player's equipment.
    if (!RecordAs<EquipedEquipment>(record) || !equipment) {
        return 0.0f;
    }
    // Every class level listed must reach MinLevel, whether or not an item of that class is worn;
    // one low level fails the check.
    for (const int32_t level : equipment->ClassLevels()) {
        if (level < MinLevel) {
            return 0.0f;
        }
    }
    int worn = 0;
    for (const Ref<EquipmentItem>& item : equipment->Items()) {
        if (!item->Equipped()) {
            continue;
        }
        // One worn item below MinRarity fails the whole check, however many others qualify. The
        // comparison relies on Rarity values being declared in ascending order.
        if (item->Config() && item->Config()->Rarity < MinRarity) {
            return 0.0f;
        }
        ++worn;
    }
    const int slots = equipment->Config() ? equipment->Config()->Slots : 0;
    // With 6 slots, 5 worn items give 0 and 6 give 1.
    return worn >= slots ? 1.0f : 0.0f;
}

bool AchieveStats::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<AchieveStats>(other);
    return same && same->Type == Type;
}

float AchieveStats::GetChange(const IAchievementData& record) const {
    const auto* stats = RecordAs<HeroRateStats>(record);
    if (!stats) {
        return 0.0f;
    }
    // Returns the reported stat as it stands, not a difference, which suits the Max change
    // declared for this type.
    switch (Type) {
    case StatType::Damage:
        return static_cast<float>(stats->CurrentDamage);
    case StatType::Health:
        return static_cast<float>(stats->CurrentHealth);
    }
    // Reached only when Type holds a value outside the two cases, so a bad setting raises an error
    // instead of counting as 0.
    Throw("The argument is out of range: Type");
}

bool UpgradeEquipmentLevel::IsVisible() const {
    EquipComponent* equipment = CurrentEquipment();
    // Asks about the equipment as a whole, not about Class, and hides the achievement when there
    // is no current profile.
    return equipment && equipment->CanLevelUp();
}

bool UpgradeEquipmentLevel::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<UpgradeEquipmentLevel>(other);
    return same && same->RequiredLevel == RequiredLevel && same->Class == Class;
}

float UpgradeEquipmentLevel::GetChange(const IAchievementData& record) const {
    const auto* upgraded = RecordAs<EquipmentLevelUpgraded>(record);
    if (!upgraded || upgraded->Class != Class) {
        return 0.0f;
    }
    // With RequiredLevel 0 every level-up of the class counts 1. With RequiredLevel 10 only a
    // report of exactly level 10 does; reports of 9 or 11 give 0.
    return RequiredLevel < 1 || upgraded->Level == RequiredLevel ? 1.0f : 0.0f;
}

bool EquipmentLevelUp::IsVisible() const {
    EquipComponent* equipment = CurrentEquipment();
    return equipment && equipment->CanLevelUp();
}

bool EquipmentLevelUp::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<EquipmentLevelUp>(other);
    return same && same->Class == Class && same->Delta == Delta;
}

float EquipmentLevelUp::GetChange(const IAchievementData& record) const {
    const auto* upgraded = RecordAs<EquipmentLevelUpgraded>(record);
    // Reports the absolute level and leaves Delta out. Initialize and Get use the same scale, so
    // start, progress and target can be compared directly.
    return upgraded && upgraded->Class == Class ? static_cast<float>(upgraded->Level) : 0.0f;
}

float EquipmentLevelUp::Get(PlayerProfile& profile) const {
    // The target is counted from the level at the time of the call: level 4 with Delta 3 gives 7.
    // Called again at level 5 it gives 8, so the result must be taken at the start to mean a fixed
    // goal.
    return static_cast<float>(profile.Equip().GetLevel(Class) + Delta);
}

void EquipmentLevelUp::Initialize(Achievement& achievement, PlayerProfile& profile) const {
    // Starts at the present level rather than 0, so a class at level 4 begins with 4.
    achievement.Value = static_cast<float>(profile.Equip().GetLevel(Class));
}

bool EquipmentStars::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<EquipmentStars>(other);
    return same && same->Rank == Rank;
}

float EquipmentStars::GetChange(const IAchievementData& record) const {
    const auto* upgraded = RecordAs<EquipmentRankUpgraded>(record);
    // The record carries no rank, so the item's rank is read when the record is handled; the item
    // must already hold its new rank by then.
    return upgraded && upgraded->Item && upgraded->Item->Rank >= Rank ? 1.0f : 0.0f;
}

float MergeItem::GetChange(const IAchievementData&) const {
    return 0.0f;
}

float HeroAttackMultiplayer::Get(PlayerProfile& profile) const {
    const Ref<HeroStatsFromMeta>& stats = profile.Equip().Stats();
    // Missing stats count as 0. The cut comes after the multiplication: an attack of 1500 times
    // 1.5 is 2250, which becomes 2000.
    return CutToThousands((stats ? stats->Attack : 0.0f) * Multiplayer);
}

float HeroHealthMultiplayer::Get(PlayerProfile& profile) const {
    const Ref<HeroStatsFromMeta>& stats = profile.Equip().Stats();
    return CutToThousands((stats ? stats->Health : 0.0f) * Multiplayer);
}

float EquipmentLevelDelta::Get(PlayerProfile& profile) const {
    return static_cast<float>(profile.Equip().GetLevel(Class) + Delta);
}

float EquipmentLevelDelta::GetFromValue(PlayerProfile&, const Achievement& achievement) const {
    // Works back from the stored requirement, not from the current level, so the starting point
    // stays put as the class levels up. A requirement of 12 with Delta 3 starts at 9.
    return achievement.RequiredAmount - static_cast<float>(Delta);
}

float EquipmentMaxLevel::Get(PlayerProfile& profile) const {
    // The same sum as in EquipmentLevelDelta, but this class does not override GetFromValue, so it
    // sets no raised starting point.
    return static_cast<float>(profile.Equip().GetLevel(Class) + Delta);
}

}

}
