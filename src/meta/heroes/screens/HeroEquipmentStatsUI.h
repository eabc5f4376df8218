#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Label;
}

namespace game {

class EvolveBonusConfig;

class HeroStatsFromMeta;

/// Where the hero's attack, health and defence come from, and the extra damage, defence and crit values. It is
/// worked out once, when the popup opens.
class HeroEquipmentStatsUI final : public BehaviourWithPlayerProfile {
public:
    /// The columns of one base stat.
    struct Stats {
        Handle<Label> Total;
        Handle<Label> Equiped;
        Handle<Label> Pets;
        Handle<Label> Items;
        Handle<Label> Evovle;
        Handle<Label> Heroes;
    };

    /// The percentages that add to damage or defence.
    struct AdditionalStats {
        Handle<Label> Melee;
        Handle<Label> Range;
        Handle<Label> Boss;
        Handle<Label> Burn;
        Handle<Label> Frozen;
    };

    Stats HP;
    Stats Attack;
    Stats Deffence;
    AdditionalStats DamageAdditional;
    AdditionalStats DefenceAdditional;  ///< Only melee and range.
    Handle<Label> Evade;
    Handle<Label> CritDamage;
    Handle<Label> CritChance;

private:
    /// The sums of one base stat by source.
    struct Sums {
        float Equipped = 0.0f;
        float Inventory = 0.0f;
    };

    void WhenCreated() override;
    void CollectItems(Sums& attack, Sums& health, Sums& defence, HeroStatsFromMeta& traits) const;
    /// The evolve status value of each base stat with its evolve bonus.
    HeroStatsFromMeta CollectEvolve() const;
    /// The owned pets' stats by rarity and level, and their traits.
    Ref<HeroStatsFromMeta> CollectPets() const;
    /// The owned heroes' stats by rarity and rank, and their traits.
    Ref<HeroStatsFromMeta> CollectHeroes() const;
    float EvolveBonus(const Ref<EvolveBonusConfig>& bonus) const;
};

}
