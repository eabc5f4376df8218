/*
 * Makes the draws of a chest type and counts them. GachaRewardGenerator finds the chest's
 * generator and calls the one-argument GetReward, which prefers a scripted reward and otherwise
 * asks the equipment or pet kind for its own draw. The chest level selects the weights, and the
 * number of draws already made at that level selects the scripted entry and the tenfold amounts.
 * Both are read from the player's record before it advances, so the three-argument GetReward must
 * not be called directly where the draw has to count.
 */
#include "meta/gacha/GachaRewardGeneratorConfig.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/math/MathUtils.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/gacha/GachaComponent.h"
#include "meta/gacha/GoldenRatioRandom.h"
#include "meta/gacha/GoldenRatioRandomComponent.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/PetConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/PetRewards.h"

#include <algorithm>
#include <cstdlib>

namespace game {

DESCRIBE(GachaItemsRewardGeneratorConfig::ItemByLevel) {
    FIELD(Level);
    FIELD(Item);
}

DESCRIBE(GachaRewardGeneratorConfig, Asset) {
    FIELD(Id);
    FIELD(Rarities);
    FIELD(FirstRewards).Optional();
    FIELD(Range).Optional();
    FIELD(Columns).Optional();
    FIELD(Levels);
    FIELD(ProbabilityByRarity);
}

DESCRIBE(GachaItemsRewardGeneratorConfig, GachaRewardGeneratorConfig) {
    FIELD(AdditionalReward).Optional();
    FIELD(AdditionalRewardProbabilty).Optional();
    FIELD(X10FromCount).Optional();
    FIELD(ItemsByLevel).Optional();
}

DESCRIBE(GachaPetsRewardGeneratorConfig, GachaRewardGeneratorConfig) {}

DESCRIBE(GachaRewardGenerator, IRewardGenerator) {
    FIELD(Id);
}

namespace {

constexpr EquipmentClass DrawnClasses[] = {EquipmentClass::MeleeWeapon, EquipmentClass::RangedWeapon,
                                           EquipmentClass::Helmet,      EquipmentClass::Chest,
                                           EquipmentClass::Gloves,      EquipmentClass::Boots};

std::vector<Ref<EquipmentItemConfig>> AllEquipment() {
    const Ref<GameConfig>& game = Game::Config();
    return game && game->Equipments ? game->Equipments->AllItems() : std::vector<Ref<EquipmentItemConfig>>();
}

// Level counts from 1 and index from 0: at level 2 with 3 draws made, this is the fourth reward of
// the second list. Outside the lists, or at an empty entry, there is none and the caller draws at
// random. The result is a copy, not the object the configuration holds.
Ref<IReward> ScriptedReward(const std::vector<Ref<RewardsList>>& firstRewards, int32_t level, int32_t index) {
    if (level < 1 || level > static_cast<int32_t>(firstRewards.size()) || index < 0) {
        return nullptr;
    }
    const Ref<RewardsList>& list = firstRewards[static_cast<size_t>(level - 1)];
    if (!list || index >= static_cast<int32_t>(list->Rewards.size())) {
        return nullptr;
    }
    const Ref<IReward>& reward = list->Rewards[static_cast<size_t>(index)];
    return reward ? reward->Copy() : nullptr;
}

}

Ref<IReward> GachaRewardGeneratorConfig::GetReward(PlayerProfile& profile) {
    GachaComponent::GachaData* record = profile.Gacha().GetGacha(Id);
    if (!record) {
        Log::Error(engine::Format("[Gacha] No saved progress of the chest type {0}", Id));
        return nullptr;
    }
    const bool scripted = static_cast<bool>(ScriptedReward(FirstRewards, record->Level, record->Amount));
    Ref<IReward> reward = scripted ? ScriptedReward(FirstRewards, record->Level, record->Amount)
                                   : GetReward(profile, record->Level, record->Amount);
    // Both counters move even when the draw gave nothing, so an empty draw still uses up its
    // index. They must move after the draw, or the first scripted reward, at index 0, would be
    // skipped. The level itself is not raised here.
    record->RewardAmount += 1;
    record->Amount += 1;
    return reward;
}

int32_t GachaRewardGeneratorConfig::GetAmountByLevel(int32_t level) const {
    if (Levels.Column(0).empty() || Levels.Column(1).empty()) {
        return 0;
    }
    return MathUtils::Lerp(level, Levels.Column(0), Levels.Column(1));
}

float GachaRewardGeneratorConfig::GetProbability(game::Rarity rarity, int32_t level) const {
    // The rarity's number is the column number, so renumbering the enum would read the wrong
    // weights.
    const std::vector<float>& column = ProbabilityByRarity.Column(static_cast<int>(rarity));
    if (Levels.Column(0).empty() || column.empty()) {
        return 0;
    }
    return MathUtils::Lerp(level, Levels.Column(0), column);
}

const ProbabilityByRange<GachaItemsRewardGeneratorConfig::ClassWithRarity>&
GachaItemsRewardGeneratorConfig::Sampler(int32_t level) {
    // The flag is needed besides the level because the level starts at -1, which would otherwise
    // pass for a built cache if asked for. Changed weights go unnoticed until a draw asks for
    // another level.
    if (_samplerBuilt && EquipmentClassSamplerLevel == level) {
        return EquipmentClassSampler;
    }
    _samplerBuilt = true;
    EquipmentClassSamplerLevel = level;
    EquipmentClassSampler.Clear();
    for (const game::Rarity rarity : Rarities) {
        const float weight = GetProbability(rarity, level);
        if (weight <= 0) {
            continue;
        }
        for (const EquipmentClass equipmentClass : DrawnClasses) {
            // The full weight goes to each of the six classes, so a rarity weighs six times its
            // figure in total and its classes are equally likely.
            EquipmentClassSampler.Add({rarity, equipmentClass}, weight);
        }
    }
    if (AdditionalRewardProbabilty > 0) {
        // The factor must match the number of DrawnClasses to keep this on the rarities' scale.
        // With rarities at 60 and 30 and this at 10, the totals are 360, 180 and 60, so the
        // additional reward comes up in 60 of 600, or 10%. The empty pair cannot be mistaken for
        // equipment, as the others carry a real class.
        EquipmentClassSampler.Add({}, AdditionalRewardProbabilty * 6);
    }
    return EquipmentClassSampler;
}

Ref<IReward> GachaItemsRewardGeneratorConfig::GetReward(PlayerProfile& profile, int32_t level, int32_t index) {
    const ProbabilityByRange<ClassWithRarity>& sampler = Sampler(level);
    if (sampler.Count() == 0) {
        return nullptr;
    }
    // The seed is found by this key, so another prefix or Id would draw from a different one. It
    // decides rarity and class; the item itself is picked by PickItem without it.
    const Ref<GoldenRatioRandom> random = profile.GoldenRationRandom().Get("G_" + Id);
    const ClassWithRarity pair = sampler.Get(Handle<IRandom>(random));
    if (pair == ClassWithRarity{}) {
        return AdditionalReward ? AdditionalReward->GetReward(profile) : nullptr;
    }
    const Ref<EquipmentItemConfig> item = PickItem(pair, level);
    if (!item) {
        return nullptr;
    }
    return New<EquipmentItemReward>(item, AmountOf(pair.Rarity, index));
}

// Falls back in steps when no item has both the rarity and the class: first any item of the class
// with a lower rarity, all such rarities in one pool, then the first item of the whole list,
// whatever its class. The error is logged in either case, since the equipment does not cover the
// configured odds.
Ref<EquipmentItemConfig> GachaItemsRewardGeneratorConfig::PickItem(const ClassWithRarity& pair, int32_t level) const {
    const std::vector<Ref<EquipmentItemConfig>> all = AllEquipment();
    std::vector<Ref<EquipmentItemConfig>> matching;
    std::vector<Ref<EquipmentItemConfig>> lower;
    for (const Ref<EquipmentItemConfig>& item : all) {
        if (!item || item->Class != pair.Class) {
            continue;
        }
        if (item->Rarity == pair.Rarity) {
            matching.push_back(item);
        } else if (static_cast<int>(item->Rarity) < static_cast<int>(pair.Rarity)) {
            lower.push_back(item);
        }
    }
    if (!matching.empty()) {
        return CollectionExtensions::GetRandom(matching);
    }
    Log::Error(engine::Format("Failed get item {0} {1} {2}", level, EnumName(pair.Rarity), EnumName(pair.Class)));
    if (!lower.empty()) {
        return CollectionExtensions::GetRandom(lower);
    }
    return all.empty() ? nullptr : all.front();
}

int32_t GachaItemsRewardGeneratorConfig::AmountOf(game::Rarity rarity, int32_t index) const {
    if (static_cast<int>(rarity) > static_cast<int>(game::Rarity::Epic)) {
        return 1;
    }
    const int32_t period = std::abs(X10FromCount);
    // With a period of 10, indices 0, 10 and 20 give ten pieces and the rest one; -10 acts the
    // same. A period of 0 would divide by zero, so it is handled apart and leaves only index 0
    // tenfold.
    const bool multiple = period == 0 ? index == 0 : index % period == 0;
    return multiple ? 10 : 1;
}

Ref<IReward> GachaPetsRewardGeneratorConfig::GetReward(PlayerProfile& profile, int32_t level, int32_t) {
    ProbabilityByRange<game::Rarity> rarities;
    for (const game::Rarity rarity : Rarities) {
        // Built afresh for each draw, unlike the equipment sampler, and with one entry per rarity,
        // so the weights need no factor.
        rarities.Add(rarity, GetProbability(rarity, level));
    }
    const Ref<PetsConfig>& pets = PetConfig::Config();
    if (rarities.Count() == 0 || !pets || pets->Pets.empty()) {
        return nullptr;
    }
    const Ref<GoldenRatioRandom> random = profile.GoldenRationRandom().Get("G_R_" + Id);
    const game::Rarity rarity = rarities.Get(Handle<IRandom>(random));
    std::vector<Ref<PetConfig>> candidates;
    for (const Ref<PetConfig>& pet : pets->Pets) {
        if (pet && pet->Rarity == rarity) {
            candidates.push_back(pet);
        }
    }
    Ref<PetConfig> pet = CollectionExtensions::GetRandom(candidates);
    if (!pet) {
        Log::Error(engine::Format("Pets with rarity {0} not found", EnumName(rarity)));
        // A rarity without pets still pays: the first pet of the list stands in, whatever its
        // rarity.
        pet = pets->Pets.front();
    }
    return New<PetReward>(pet, 1);
}

Ref<IReward> GachaRewardGenerator::GetReward(PlayerProfile& context) {
    const GachaComponent& gacha = context.Gacha();
    const GachaConfig::GachaData* chest = gacha.Config() ? gacha.Config()->Find(Id) : nullptr;
    if (!chest || !chest->Generator) {
        return nullptr;
    }
    // The generator counts the draw on the record named by its own Id, not by the Id here, so two
    // chest types sharing a generator would advance the same record.
    return chest->Generator->GetReward(context);
}

}
