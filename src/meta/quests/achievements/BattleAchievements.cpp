/*
 * Describes the battle's records and the achievement types that count them, and decides how much
 * one record is worth to a type. GetChange casts the record to the class its type counts and
 * returns 0 for others, which the achievement bus takes as no reaction. The bus applies the
 * report's count itself, so a change here leaves it out. Since a group asks only its first type,
 * IsEqual has to compare each field that GetChange depends on; otherwise an achievement would be
 * driven by another's filter.
 */
#include "meta/quests/achievements/BattleAchievements.h"

#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/AchievementRecordCast.h"

#include <algorithm>
#include <typeinfo>

namespace game {

DESCRIBE(ReceivedDamage, IAchievementData) {
    FIELD(Value);
}

DESCRIBE(GetKilledByConfigAsset, IAchievementData) {
    FIELD(ConfigAsset).Optional();
    FIELD(Amount);
}

DESCRIBE(GetKilledByDamage, IAchievementData) {
    FIELD(Type);
    FIELD(Amount);
}

DESCRIBE(GetKilledUnit, IAchievementData) {
    FIELD(Unit).Optional();
    FIELD(Amount);
}

DESCRIBE(GetKilled, IAchievementData) {
    FIELD(Class);
    FIELD(Amount);
}

DESCRIBE(ReceivedHeal, IAchievementData) {
    FIELD(Amount);
}

DESCRIBE(PickedUpDrop, IAchievementData) {
    FIELD(Drop).Optional();
    FIELD(Amount);
}

DESCRIBE(Achievements::MakeDamage, IAchievementType) {}
DESCRIBE(Achievements::ReceiveDamage, IAchievementType) {}
DESCRIBE(Achievements::ReceiveDamage::Data, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::HealDamage, IAchievementType) {}
// Serves as the type and as the record it counts; GetChange reads the reported object's Amount,
// not its own.
DESCRIBE(Achievements::Die, IAchievementType, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::KillEnemies, IAchievementType) {
    FIELD(Types);
}
DESCRIBE(Achievements::KillEnemiesByConfig, IAchievementType) {
    FIELD(Config);
}
DESCRIBE(Achievements::KillEnemiesByDamage, IAchievementType) {
    FIELD(Type);
}
DESCRIBE(Achievements::KillEnemiesByConfigAsset, IAchievementType) {
    FIELD(Objects);
}
DESCRIBE(Achievements::KillByOneHit, IAchievementType) {}
DESCRIBE(Achievements::KillByOneHit::Data, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::OpenSafe, IAchievementType) {}
DESCRIBE(Achievements::OpenSafe::Data, IAchievementData) {
    FIELD(Amount);
    FIELD(InBattle);
}
DESCRIBE(Achievements::OpenSafeInBattle, IAchievementType) {}
DESCRIBE(Achievements::PickUpDrops, IAchievementType) {
    FIELD(Drops);
}
DESCRIBE(Achievements::CollectGoldInBattle, IAchievementType, IAchievementData) {
    FIELD(Amount);
}
DESCRIBE(Achievements::HeroHealth, IAchievementType) {
    FIELD(Condition);
}
DESCRIBE(Achievements::HeroHealth::Data, IAchievementData) {
    FIELD(HealthPercent);
}
DESCRIBE(Achievements::HeroNoDamage, IAchievementType) {}
DESCRIBE(Achievements::HeroNoDamage::Data, IAchievementData) {}
DESCRIBE(Achievements::HeroNoWear, IAchievementType) {
    FIELD(Types);
}
DESCRIBE(Achievements::HeroNoWear::Data, IAchievementData) {
    FIELD(Types);
}
DESCRIBE(Achievements::UseUltimateInSingleBattle, IAchievementType) {
    FIELD(FromDrop);
    FIELD(FromCollectable);
}
DESCRIBE(Achievements::UseUltimateInSingleBattle::Data, IAchievementData) {
    FIELD(CountFromCollectable);
    FIELD(CountFromDrop);
    FIELD(BattleType);
}
DESCRIBE(Achievements::UseUltimate, Achievements::UseUltimateInSingleBattle) {}
DESCRIBE(Achievements::DoNotUseUltimate, IAchievementType) {
    FIELD(FromDrop);
    FIELD(FromCollectable);
}
DESCRIBE(Achievements::BattleStat, IAchievementType) {
    FIELD(Name);
}
DESCRIBE(Achievements::BattleStat::Data, IAchievementData) {
    FIELD(Name);
    FIELD(Amount);
}
DESCRIBE(Achievements::HeroUseBoosts, IAchievementType) {}
DESCRIBE(Achievements::HeroUseBoosts::Data, IAchievementData) {
    FIELD(Count);
}

namespace Achievements {

// Counts ReceivedDamage, a different record from ReceiveDamage::Data; a report of one does nothing
// for the other's type.
float MakeDamage::GetChange(const IAchievementData& record) const {
    const auto* damage = RecordAs<ReceivedDamage>(record);
    return damage ? damage->Value : 0.0f;
}

float ReceiveDamage::GetChange(const IAchievementData& record) const {
    const auto* damage = RecordAs<Data>(record);
    return damage ? damage->Amount : 0.0f;
}

float HealDamage::GetChange(const IAchievementData& record) const {
    const auto* heal = RecordAs<ReceivedHeal>(record);
    return heal ? heal->Amount : 0.0f;
}

float Die::GetChange(const IAchievementData& record) const {
    const auto* deaths = RecordAs<Die>(record);
    return deaths ? static_cast<float>(deaths->Amount) : 0.0f;
}

// Order does not matter: the same classes listed another way round share a group, and so do two
// empty filters.
bool KillEnemies::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<KillEnemies>(other);
    return same && ListsEqual(Types, same->Types);
}

float KillEnemies::GetChange(const IAchievementData& record) const {
    const auto* kills = RecordAs<GetKilled>(record);
    // An empty filter takes any class: a record of 3 kills then gives 3, while a filter that lacks
    // the class gives 0.
    return kills && Passes(Types, kills->Class) ? static_cast<float>(kills->Amount) : 0.0f;
}

// Hides the achievement until the main chain reaches the enemy's unlock level, that level
// included; without a current player it stays hidden. The bus does not ask this, so kills count
// even while it is hidden.
bool KillEnemiesByConfig::IsVisible() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    LevelsConfig& levels = const_cast<LevelsConfig&>(profile->MainLevelGenerator().Config());
    return profile->MainChain().Level() >= levels.GetEnemyUnlockLevel(Config);
}

bool KillEnemiesByConfig::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<KillEnemiesByConfig>(other);
    return same && same->Config.Get() == Config.Get();
}

float KillEnemiesByConfig::GetChange(const IAchievementData& record) const {
    const auto* kills = RecordAs<GetKilledUnit>(record);
    // Matches the very same configuration object, where PickUpDrops goes by asset name.
    return kills && kills->Unit == Config.Get() ? static_cast<float>(kills->Amount) : 0.0f;
}

bool KillEnemiesByDamage::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<KillEnemiesByDamage>(other);
    return same && same->Type == Type;
}

float KillEnemiesByDamage::GetChange(const IAchievementData& record) const {
    const auto* kills = RecordAs<GetKilledByDamage>(record);
    return kills && kills->Type == Type ? static_cast<float>(kills->Amount) : 0.0f;
}

bool KillEnemiesByConfigAsset::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<KillEnemiesByConfigAsset>(other);
    return same && ListsEqual(Objects, same->Objects);
}

float KillEnemiesByConfigAsset::GetChange(const IAchievementData& record) const {
    const auto* kills = RecordAs<GetKilledByConfigAsset>(record);
    // With Objects empty even a record without an asset counts, since the filter passes before the
    // asset is looked at.
    return kills && Passes(Objects, kills->ConfigAsset) ? static_cast<float>(kills->Amount) : 0.0f;
}

float KillByOneHit::GetChange(const IAchievementData& record) const {
    const auto* kills = RecordAs<Data>(record);
    return kills ? static_cast<float>(kills->Amount) : 0.0f;
}

float OpenSafe::GetChange(const IAchievementData& record) const {
    const auto* safes = RecordAs<Data>(record);
    return safes ? static_cast<float>(safes->Amount) : 0.0f;
}

// Reads OpenSafe's record, so one report feeds both types: 2 safes opened outside a battle give 2
// there and 0 here.
float OpenSafeInBattle::GetChange(const IAchievementData& record) const {
    const auto* safes = RecordAs<OpenSafe::Data>(record);
    return safes && safes->InBattle ? static_cast<float>(safes->Amount) : 0.0f;
}

bool PickUpDrops::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<PickUpDrops>(other);
    return same && ListsEqual(Drops, same->Drops);
}

// Unlike in KillEnemies, an empty list counts nothing. Returning at the first match keeps a drop
// listed twice from counting twice.
float PickUpDrops::GetChange(const IAchievementData& record) const {
    const auto* picked = RecordAs<PickedUpDrop>(record);
    if (!picked || !picked->Drop) {
        return 0.0f;
    }
    for (const Ref<DropItemConfig>& drop : Drops) {
        // Asset names are compared, so two objects with one name match; empty entries are skipped.
        if (drop && drop->AssetName() == picked->Drop->AssetName()) {
            return static_cast<float>(picked->Amount);
        }
    }
    return 0.0f;
}

float CollectGoldInBattle::GetChange(const IAchievementData& record) const {
    const auto* gold = RecordAs<CollectGoldInBattle>(record);
    return gold ? static_cast<float>(gold->Amount) : 0.0f;
}

bool HeroHealth::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<HeroHealth>(other);
    return same && same->Condition.value == Condition.value &&
           same->Condition.compareOperator == Condition.compareOperator;
}

float HeroHealth::GetChange(const IAchievementData& record) const {
    const auto* health = RecordAs<Data>(record);
    // The change is 1 whenever the condition holds, whatever the margin.
    return health && Condition.IsMet(health->HealthPercent) ? 1.0f : 0.0f;
}

// The record carries no data; its arrival alone counts as 1.
float HeroNoDamage::GetChange(const IAchievementData& record) const {
    return OneFor<Data>(record);
}

bool HeroNoWear::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<HeroNoWear>(other);
    return same && ListsEqual(Types, same->Types);
}

// Requires every listed class in the record, which may hold more. With types A and B, a record of
// A, B and C gives 1 and a record of A alone gives 0; with no types listed, each such record gives
// 1.
float HeroNoWear::GetChange(const IAchievementData& record) const {
    const auto* bare = RecordAs<Data>(record);
    if (!bare) {
        return 0.0f;
    }
    for (const EquipmentClass type : Types) {
        if (std::find(bare->Types.begin(), bare->Types.end(), type) == bare->Types.end()) {
            return 0.0f;
        }
    }
    return 1.0f;
}

// UseUltimate derives from this class, so a dynamic_cast alone could take the two for equal, and
// their shared group would follow the change rule of whichever came first. Comparing the exact
// class keeps them apart.
bool UseUltimateInSingleBattle::IsEqual(const IAchievementType* other) const {
    // The null test must come first: typeid of a dereferenced null pointer throws.
    if (!other || typeid(*other) != typeid(*this)) {
        return false;
    }
    const auto* same = SameClass<UseUltimateInSingleBattle>(other);
    return same->FromDrop == FromDrop && same->FromCollectable == FromCollectable;
}

// A source whose flag is off is left out. With 2 from drops and 3 from collectables, both flags
// give 5, FromDrop alone gives 2 and neither gives 0.
float UseUltimateInSingleBattle::Counted(const Data& data) const {
    float counted = 0.0f;
    if (FromDrop) {
        counted += static_cast<float>(data.CountFromDrop);
    }
    if (FromCollectable) {
        counted += static_cast<float>(data.CountFromCollectable);
    }
    return counted;
}

float UseUltimateInSingleBattle::GetChange(const IAchievementData& record) const {
    const auto* used = RecordAs<Data>(record);
    return used ? Counted(*used) : 0.0f;
}

bool DoNotUseUltimate::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<DoNotUseUltimate>(other);
    return same && same->FromDrop == FromDrop && same->FromCollectable == FromCollectable;
}

// Shares the record of UseUltimateInSingleBattle but accepts Main battles only. Uses from a source
// whose flag is off are tolerated: with FromDrop alone set, 0 from drops and 2 from collectables
// still give 1. With both flags off, each Main battle's record gives 1.
float DoNotUseUltimate::GetChange(const IAchievementData& record) const {
    const auto* used = RecordAs<UseUltimateInSingleBattle::Data>(record);
    if (!used || used->BattleType != BattleType::Main) {
        return 0.0f;
    }
    const bool noCollectable = used->CountFromCollectable == 0 || !FromCollectable;
    const bool noDrop = used->CountFromDrop == 0 || !FromDrop;
    return noCollectable && noDrop ? 1.0f : 0.0f;
}

bool BattleStat::IsEqual(const IAchievementType* other) const {
    const auto* same = SameClass<BattleStat>(other);
    return same && same->Name == Name;
}

// The name has to match exactly; a stat under another name gives 0 and leaves the group untouched.
float BattleStat::GetChange(const IAchievementData& record) const {
    const auto* stat = RecordAs<Data>(record);
    return stat && stat->Name == Name ? static_cast<float>(stat->Amount) : 0.0f;
}

// A Count of 0 gives 0, the same as a record of another class, so it changes no value.
float HeroUseBoosts::GetChange(const IAchievementData& record) const {
    const auto* boosts = RecordAs<Data>(record);
    return boosts ? static_cast<float>(boosts->Count) : 0.0f;
}

}

}
