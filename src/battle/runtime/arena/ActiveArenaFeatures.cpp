/*
 * Holds the combined arena bonuses of a battle and lets callers reach them by enum member.
 * ApplyFeatures looks up each id in the catalogue and lets the feature found change this object;
 * Add and Set change single variables afterwards. All access by enum goes through the FieldOf
 * overloads, which map a member to a field. A new member therefore needs a case there, or Get
 * throws for it and Add or Set does nothing.
 */
#include "battle/runtime/arena/ActiveArenaFeatures.h"

#include "battle/runtime/arena/AllArenaFeaturesConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/units/effects/DropItemConfig.h"
#include "engine/reflect/Describe.h"

#include <stdexcept>

namespace game {

namespace {

using Features = ActiveArenaFeatures;

// Each gives the field of a variable, or null for a number that is no member.

float Features::* FieldOf(Features::Variable variable) {
    using enum Features::Variable;
    // Some members and fields differ in name: the BaseMultiplier members stand for the
    // ChanceMultiplier fields. The enum skips 9, so a 9 cast to it matches no case and gives null.
    switch (variable) {
    case EnemiesDropGoldBaseMultiplier:
        return &Features::EnemiesDropGoldChanceMultiplier;
    case EnemiesDropGemsBaseMultiplier:
        return &Features::EnemiesDropGemsChanceMultiplier;
    case TreasureKeysAddDropChance:
        return &Features::TreasureKeysAddDropChance;
    case BlueprintAddDropChance:
        return &Features::BlueprintAddDropChance;
    case EquipAddDropChance:
        return &Features::EquipAddDropChance;
    case RareKeyAddDropChance:
        return &Features::RareKeyAddDropChance;
    case EpicKeyAddDropChance:
        return &Features::EpicKeyAddDropChance;
    case BoostAddDropChance:
        return &Features::BoostAddDropChance;
    case SafeDropExtraUltimateChance:
        return &Features::SafeDropExtraUltimateChance;
    case EnemiesDropHpOrbBaseMultiplier:
        return &Features::EnemiesDropHpOrbChanceMultiplier;
    case EnemiesDropExtraUltimateChance:
        return &Features::EnemiesDropExtraUltimateChance;
    }
    return nullptr;
}

int Features::* FieldOf(Features::IntVariable variable) {
    using enum Features::IntVariable;
    switch (variable) {
    case DropCountAddMultiplier:
        return &Features::DropCountAddMultiplier;
    case WinStrikeAddCount:
        return &Features::WinStrikeAddCount;
    case SafesSpawnCountAddMultiplier:
        return &Features::SafesSpawnCountAddMultiplier;
    }
    return nullptr;
}

bool Features::* FieldOf(Features::BoolVariable variable) {
    using enum Features::BoolVariable;
    switch (variable) {
    case EnergyFree:
        return &Features::EnergyFree;
    case SafesDropOnlyGems:
        return &Features::SafesDropOnlyGems;
    }
    return nullptr;
}

// The enum type of the argument picks the FieldOf overload, and with it the result type: float,
// int or bool. The null check has to come before the member access, since a null member pointer
// cannot be followed.
auto Read(const Features& features, auto variable) {
    const auto field = FieldOf(variable);
    if (!field) {
        throw std::out_of_range("The argument \"variable\" is out of range");
    }
    return features.*field;
}

}

DESCRIBE_ENUM(ActiveArenaFeatures::Variable, EnemiesDropGoldBaseMultiplier, EnemiesDropGemsBaseMultiplier,
              TreasureKeysAddDropChance, BlueprintAddDropChance, EquipAddDropChance, RareKeyAddDropChance,
              EpicKeyAddDropChance, BoostAddDropChance, SafeDropExtraUltimateChance, EnemiesDropHpOrbBaseMultiplier,
              EnemiesDropExtraUltimateChance);
DESCRIBE_ENUM(ActiveArenaFeatures::IntVariable, DropCountAddMultiplier, WinStrikeAddCount,
              SafesSpawnCountAddMultiplier);
DESCRIBE_ENUM(ActiveArenaFeatures::BoolVariable, EnergyFree, SafesDropOnlyGems);

void ActiveArenaFeatures::ApplyFeatures(const std::vector<std::string>& featureIds) {
    // Returning before the clear keeps the list of the previous application.
    if (featureIds.empty()) {
        return;
    }
    const Ref<AllArenaFeaturesConfig>& catalogue = Battle::Config->AllArenaFeatures;
    // Only the list starts afresh. The sums are not reset here, so a further call builds on the
    // values already present.
    AppliedFeatures.clear();
    for (const std::string& id : featureIds) {
        // Without a catalogue, or for an id it does not know, the entry is skipped and the others
        // still apply. An id given twice is applied and listed twice.
        if (const Ref<ArenaFeatureConfig> feature = catalogue ? catalogue->GetFeature(id) : nullptr) {
            feature->ApplyTo(*this);
            AppliedFeatures.push_back(feature);
        }
    }
}

float ActiveArenaFeatures::Get(Variable variable) const {
    return Read(*this, variable);
}

int ActiveArenaFeatures::Get(IntVariable variable) const {
    return Read(*this, variable);
}

bool ActiveArenaFeatures::Get(BoolVariable variable) const {
    return Read(*this, variable);
}

void ActiveArenaFeatures::Add(Variable variable, float value) {
    if (const auto field = FieldOf(variable)) {
        // Adds without limits, so a negative value lowers the variable. Two additions of 0.25 to a
        // fresh variable give 0.5.
        this->*field += value;
    }
}

void ActiveArenaFeatures::Add(IntVariable variable, int value) {
    if (const auto field = FieldOf(variable)) {
        this->*field += value;
    }
}

void ActiveArenaFeatures::Set(BoolVariable variable, bool value) {
    if (const auto field = FieldOf(variable)) {
        // Flags do not accumulate: the last call decides.
        this->*field = value;
    }
}

int ActiveArenaFeatures::ApplyDropCountMultiplier(int count, const DropItemConfig& item) const {
    // The multiplier counts extra helpings on top of the base count, so 0 means no bonus and 1
    // doubles. With a count of 3, a multiplier of 2 gives 3 + 3 * 2 = 9. Items that do not take
    // the bonus keep their count.
    if (DropCountAddMultiplier < 1 || !item.ApplyDropCountBonus) {
        return count;
    }
    return count + count * DropCountAddMultiplier;
}

}
