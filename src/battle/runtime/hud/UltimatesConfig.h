#pragma once

#include "core/math/MinMax.h"
#include "engine/reflect/Asset.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IUnitAction;
class IUnitDrop;

/// It indexes UltimatesConfig::RarityBacks.
enum class UltimateRarity { Common, Epic, Legendary, Mythic };

/// One ultimate: a one-off effect that the hero gets during a battle.
class UltimateBonus final : public Asset {
public:
    Ref<Sprite> Icon;
    std::string Title;  ///< Text keys, this and the next.
    std::string Description;
    UltimateRarity Rarity = UltimateRarity::Common;
    int UnlockAtLevel = 0;  ///< Of the main campaign.
    Ref<IUnitAction> AddAction;
};

/// Decides which of a battle's enemies carry an ultimate.
class IGetUltimateDrop : public virtual Object {
public:
    /// What the enemy being spawned drops besides its own; mostly nothing.
    virtual std::vector<Ref<IUnitDrop>> Get() = 0;
};

/// Makes that source, once the battle's arenas have started.
class IUltimateDropCreator : public virtual Object {
public:
    virtual Ref<IGetUltimateDrop> Create() = 0;
};

/// Which ultimates there are, and how they reach the hero.
class UltimatesConfig final : public Asset {
public:
    using UltimateRarity = game::UltimateRarity;

    struct BonusWithWeight {
        Ref<UltimateBonus> Bonus;
        float Weight = 1.0f;
    };

    /// Collecting one of these takes all of them out of the pool.
    struct MutuallyExclusiveBonusesData {
        std::vector<Ref<UltimateBonus>> Bonuses;
    };

    Ref<IUltimateDropCreator> UltimateDropCreator;  ///< Optional.
    std::vector<int> ItemsToCollect;       ///< Pieces for each ultimate in turn; the last entry holds from then on.
    MinMax EnergyDropChance;               ///< The range of Battle::UltimateChance.
    std::vector<Ref<Sprite>> RarityBacks;  ///< By rarity.
    std::vector<BonusWithWeight> DropBonuses;
    std::vector<BonusWithWeight> CollectBonuses;
    std::vector<MutuallyExclusiveBonusesData> MutuallyExclusiveBonuses;
    int FirstMythicBonusMaxLevel = 0;  ///< These four let the meta-game help a player who keeps losing.
    float FirstMythicBonusProbabilty = 0.0f;
    int LoseCountForMultiplyMythic = 0;
    float LoseMythicMultiplayer = 0.0f;

    void CheckContent() const;
};

}
