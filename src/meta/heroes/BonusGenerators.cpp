/*
 * Works out which trait presets an item may roll, as a tree of generators gated by conditions. A
 * call to GetBonuses walks down the tree and returns the collected presets, and a generator whose
 * condition fails contributes an empty list. The conditions read rarity and level from the shared
 * ScalingUtils context, so that context must describe the item before the call.
 */
#include "meta/heroes/BonusGenerators.h"

#include "engine/reflect/Describe.h"
#include "meta/heroes/RNG.h"
#include "meta/heroes/ScalingContext.h"
#include "meta/heroes/TraitPreset.h"

#include <algorithm>

namespace game {

DESCRIBE(IRollingCondition) {}

DESCRIBE(HasRarity, IRollingCondition) {
    FIELD(Rarities);
}

DESCRIBE(LevelCondition, IRollingCondition) {
    FIELD(Condition);
}

DESCRIBE(AllOf, IRollingCondition) {
    FIELD(Conditions);
}

DESCRIBE(IBonusGenerator) {}

DESCRIBE(BonusList, IBonusGenerator) {
    FIELD(Bonuses);
    FIELD(Condition).Optional();
}

DESCRIBE(GeneratorsList, IBonusGenerator) {
    FIELD(List);
    FIELD(Condition).Optional();
}

DESCRIBE(BonusGeneratorPreset, Asset) {
    FIELD(Preset).Optional();
}

DESCRIBE(BonusesPreset, IBonusGenerator) {
    FIELD(Preset).Optional();
    FIELD(Condition).Optional();
}

DESCRIBE(SelectOneBonus, IBonusGenerator) {
    FIELD(Choices).Optional();
    FIELD(Condition).Optional();
}

namespace {

// A condition left unset counts as met, which lets generators and list entries go without one.
bool IsUnsetOrMet(const Ref<IRollingCondition>& condition) {
    return !condition || condition->IsMet();
}

}

bool HasRarity::IsMet() const {
    // An empty Rarities list matches nothing, unlike an empty AllOf, which is met.
    return std::ranges::find(Rarities, ScalingUtils::Context().Rarity) != Rarities.end();
}

bool LevelCondition::IsMet() const {
    return Condition.IsMet(ScalingUtils::Context().Level);
}

bool AllOf::IsMet() const {
    return std::ranges::all_of(Conditions,
                               [](const Ref<IRollingCondition>& condition) { return IsUnsetOrMet(condition); });
}

std::vector<Ref<TraitPreset>> BonusList::GetBonuses() const {
    return IsUnsetOrMet(Condition) ? Bonuses : std::vector<Ref<TraitPreset>>{};
}

std::vector<Ref<TraitPreset>> GeneratorsList::GetBonuses() const {
    std::vector<Ref<TraitPreset>> bonuses;
    if (!IsUnsetOrMet(Condition)) {
        return bonuses;
    }
    for (const Ref<IBonusGenerator>& generator : List) {
        if (generator) {
            const std::vector<Ref<TraitPreset>> more = generator->GetBonuses();
            // Duplicates are kept: a preset that two generators return appears twice and so weighs
            // more in a list it is picked from.
            bonuses.insert(bonuses.end(), more.begin(), more.end());
        }
    }
    return bonuses;
}

std::vector<Ref<TraitPreset>> BonusGeneratorPreset::Bonuses() const {
    return Preset ? Preset->GetBonuses() : std::vector<Ref<TraitPreset>>{};
}

std::vector<Ref<TraitPreset>> BonusesPreset::GetBonuses() const {
    if (!Preset || !IsUnsetOrMet(Condition)) {
        return {};
    }
    return Preset->Bonuses();
}

std::vector<Ref<TraitPreset>> SelectOneBonus::GetBonuses() const {
    if (!Choices) {
        return {};
    }
    const std::vector<Ref<TraitPreset>> choices = Choices->GetBonuses();
    // Without a condition the choices themselves decide: an empty list means no pick.
    const bool met = Condition ? Condition->IsMet() : !choices.empty();
    // The random pick happens only when the condition is met. Three choices yield a list of one,
    // so inside a GeneratorsList this adds a single preset.
    const Ref<TraitPreset>* picked = met ? RNG::GetByRNG(choices) : nullptr;
    return picked ? std::vector<Ref<TraitPreset>>{*picked} : std::vector<Ref<TraitPreset>>{};
}

}
