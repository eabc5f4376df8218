/*
 * Builds item lists out of nested rules. Each GetDrop asks its inner rules through ItemsOf, which
 * turns a missing rule into no items, and passes the result up to its caller. Chances are rolled
 * and weights drawn inside the call, so two calls on the same rule can give different items. Rules
 * must not lead back to themselves, since the calls could then recurse without end.
 */
#include "battle/units/effects/DropCombinators.h"

#include "battle/runtime/core/Battle.h"
#include "core/random/ProbabilityByRange.h"
#include "core/values/IValue.h"
#include "core/values/IValueGetter.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

using ItemList = std::vector<Ref<DropItemConfig>>;

/// Nothing for a missing rule.
ItemList ItemsOf(const Ref<IUnitDrop>& rule) {
    return rule ? rule->GetDrop() : ItemList();
}

void Append(ItemList& items, const Ref<IUnitDrop>& rule) {
    // Held in a variable, because a second GetDrop for the end iterator would roll again.
    const ItemList more = ItemsOf(rule);
    items.insert(items.end(), more.begin(), more.end());
}

bool Passes(const Ref<IFloatValue>& chance) {
    // The chance is a strict upper bound: at 25, a roll of 24.9 passes and 25 does not.
    const float roll = Battle::Active->Random->NextPercent();
    return roll < Evaluate(chance);
}

// A chosen entry may have no rule and then gives nothing: a rule of weight 1 beside an empty entry
// of weight 3 drops in about a quarter of the calls.
ItemList ItemsOfOne(const ProbabilityByRange<Ref<IUnitDrop>>& rules) {
    return rules.Count() > 0 ? ItemsOf(rules.Get()) : ItemList();
}

}

DESCRIBE(ListOfDrops, IUnitDrop) {
    FIELD(Drops);
}

DESCRIBE(DropWithChance, IUnitDrop) {
    FIELD(Drop);
    FIELD(Chance);
}

DESCRIBE(DropRepeat, IUnitDrop) {
    FIELD(Drop);
    FIELD(Count);
    FIELD(Probability).Optional();
}

DESCRIBE(ListOfDropsWithProbabilities::Config) {
    FIELD(Drop);
    FIELD(Probability);
}

DESCRIBE(ListOfDropsWithProbabilities, IUnitDrop) {
    FIELD(Drops);
}

DESCRIBE(SelectDropWithWeights::Config) {
    FIELD(Drop).Optional();
    FIELD(Weight);
}

DESCRIBE(SelectDropWithWeights, IUnitDrop) {
    FIELD(Drops);
}

DESCRIBE(SelectDropWithCustomWeights::Config) {
    FIELD(Drop).Optional();
    FIELD(Weight);
}

DESCRIBE(SelectDropWithCustomWeights, IUnitDrop) {
    FIELD(Drops);
}

DESCRIBE(DropPreset, Asset, IUnitDrop) {
    FIELD(Drop).Optional();
}

DESCRIBE(FromPreset, IUnitDrop) {
    FIELD(Preset).Optional();
}

std::vector<Ref<DropItemConfig>> ListOfDrops::GetDrop() {
    ItemList items;
    for (const Ref<IUnitDrop>& rule : Drops) {
        Append(items, rule);
    }
    return items;
}

std::vector<Ref<DropItemConfig>> DropWithChance::GetDrop() {
    return Passes(Chance) ? ItemsOf(Drop) : ItemList();
}

std::vector<Ref<DropItemConfig>> DropRepeat::GetDrop() {
    ItemList items;
    // Each round rolls and asks the rule anew. With Count 3, a chance of 50 and rolls of 10, 60
    // and 40, two rounds add items.
    for (int round = 0; round < Count; ++round) {
        if (!Probability || Passes(Probability)) {
            Append(items, Drop);
        }
    }
    return items;
}

std::vector<Ref<DropItemConfig>> ListOfDropsWithProbabilities::GetDrop() {
    ItemList items;
    for (const Config& entry : Drops) {
        // Each entry rolls for itself, so several or none can pass, and the probabilities need not
        // add up to 100.
        if (Battle::Active->Random->NextPercent() <= static_cast<float>(entry.Probability)) {
            Append(items, entry.Drop);
        }
    }
    return items;
}

std::vector<Ref<DropItemConfig>> SelectDropWithWeights::GetDrop() {
    ProbabilityByRange<Ref<IUnitDrop>> rules;
    for (const Config& entry : Drops) {
        rules.Add(entry.Drop, entry.Weight);
    }
    return ItemsOfOne(rules);
}

std::vector<Ref<DropItemConfig>> SelectDropWithCustomWeights::GetDrop() {
    ProbabilityByRange<Ref<IUnitDrop>> rules;
    for (const Config& entry : Drops) {
        rules.Add(entry.Drop, entry.Weight->Get());
    }
    return ItemsOfOne(rules);
}

std::vector<Ref<DropItemConfig>> DropPreset::GetDrop() {
    return ItemsOf(Drop);
}

std::vector<Ref<DropItemConfig>> FromPreset::GetDrop() {
    return ItemsOf(Preset);
}

}
