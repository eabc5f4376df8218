#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/spawning/EnemyClass.h"
#include "battle/units/UnitConfigRef.h"
#include "battle/units/unit/DamageType.h"
#include "core/math/Comparator.h"
#include "engine/reflect/Asset.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"

#include <string>
#include <vector>

namespace game {

class DropItemConfig;
class Unit;
class UnitConfig;

/// Damage the hero dealt in a battle.
class ReceivedDamage final : public IAchievementData {
public:
    float Value = 0.0f;
};

/// Kills that a battle counted against one configuration asset (a weapon, or what dealt the last hit).
class GetKilledByConfigAsset final : public IAchievementData {
public:
    Ref<Asset> ConfigAsset;
    int Amount = 0;
};

/// Kills of one enemy kind.
class GetKilledByDamage final : public IAchievementData {
public:
    DamageType Type = DamageType::None;
    int Amount = 0;
};

/// Kills of one unit configuration.
class GetKilledUnit final : public IAchievementData {
public:
    Ref<UnitConfig> Unit;
    int Amount = 0;
};

/// Kills of one enemy class; a boss counts once whatever the number.
class GetKilled final : public IAchievementData {
public:
    EnemyClass Class = EnemyClass::Basic;
    int Amount = 0;
};

/// Healing the hero received.
class ReceivedHeal final : public IAchievementData {
public:
    float Amount = 0.0f;
    Handle<game::Unit> Receiver;
};

/// Drops of one kind picked up in a battle.
class PickedUpDrop final : public IAchievementData {
public:
    Ref<DropItemConfig> Drop;
    int Amount = 0;
};

namespace Achievements {

/// Damage dealt, from ReceivedDamage.
class MakeDamage final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Damage the hero took in won battles.
class ReceiveDamage final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        float Amount = 0.0f;
    };

    float GetChange(const IAchievementData& record) const override;
};

/// Healing received.
class HealDamage final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// The hero's deaths; also the record.
class Die final : public IAchievementType, public IAchievementData {
public:
    int Amount = 0;

    float GetChange(const IAchievementData& record) const override;
};

/// Kills of the listed enemy classes; an empty list counts every kill.
class KillEnemies final : public IAchievementType {
public:
    std::vector<EnemyClass> Types;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Kills of one enemy, offered once that enemy has appeared in the campaign.
class KillEnemiesByConfig final : public IAchievementType {
public:
    UnitConfigRef Config;

    bool IsVisible() const override;
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Kills by one kind of damage.
class KillEnemiesByDamage final : public IAchievementType {
public:
    DamageType Type = DamageType::None;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Kills counted against the listed assets; an empty list counts all.
class KillEnemiesByConfigAsset final : public IAchievementType {
public:
    std::vector<Ref<Asset>> Objects;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Enemies killed with a single hit.
class KillByOneHit final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        int Amount = 0;
    };

    float GetChange(const IAchievementData& record) const override;
};

/// Safes opened.
class OpenSafe final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        int Amount = 0;
        bool InBattle = false;
    };

    float GetChange(const IAchievementData& record) const override;
};

/// Safes opened in battle.
class OpenSafeInBattle final : public IAchievementType {
public:
    float GetChange(const IAchievementData& record) const override;
};

/// Drops of the listed kinds picked up, matched by asset name; an empty list counts nothing.
class PickUpDrops final : public IAchievementType {
public:
    std::vector<Ref<DropItemConfig>> Drops;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Gold picked up in battles; also the record.
class CollectGoldInBattle final : public IAchievementType, public IAchievementData {
public:
    int Amount = 0;

    float GetChange(const IAchievementData& record) const override;
};

/// Won main-campaign battles ended with the hero's health share (x 100) meeting the condition.
class HeroHealth final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        float HealthPercent = 0.0f;
    };

    ComparatorFloat Condition;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Won battles in which the hero took no damage.
class HeroNoDamage final : public IAchievementType {
public:
    class Data final : public IAchievementData {};

    float GetChange(const IAchievementData& record) const override;
};

/// Won battles without items of the listed classes.
class HeroNoWear final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        std::vector<EquipmentClass> Types;  ///< The classes that had no equipped item.
    };

    std::vector<EquipmentClass> Types;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// The most ultimates used in one won battle.
class UseUltimateInSingleBattle : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        int CountFromCollectable = 0;
        int CountFromDrop = 0;
        game::BattleType BattleType = game::BattleType::None;
    };

    bool FromDrop = true;
    bool FromCollectable = true;

    AchievementValueChange Change() const override { return AchievementValueChange::Max; }
    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;

protected:
    float Counted(const Data& data) const;
};

/// Ultimates used over all won battles.
class UseUltimate final : public UseUltimateInSingleBattle {
public:
    AchievementValueChange Change() const override { return AchievementValueChange::Add; }
};

/// Won main-campaign battles in which no counted ultimate was used.
class DoNotUseUltimate final : public IAchievementType {
public:
    bool FromDrop = true;
    bool FromCollectable = true;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// One named battle statistic.
class BattleStat final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        std::string Name;
        int Amount = 0;
    };

    std::string Name;

    bool IsEqual(const IAchievementType* other) const override;
    float GetChange(const IAchievementData& record) const override;
};

/// Boosts the hero used.
class HeroUseBoosts final : public IAchievementType {
public:
    class Data final : public IAchievementData {
    public:
        int Count = 0;
    };

    float GetChange(const IAchievementData& record) const override;
};

}

}
