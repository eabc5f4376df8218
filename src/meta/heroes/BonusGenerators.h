#pragma once

#include "battle/runtime/core/Rarity.h"
#include "core/math/Comparator.h"
#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class TraitPreset;

/// A condition over the shared scaling context.
class IRollingCondition : public virtual Object {
public:
    virtual bool IsMet() const = 0;
};

/// The context's rarity is one of these.
class HasRarity final : public IRollingCondition {
public:
    std::vector<game::Rarity> Rarities = {game::Rarity::Common};

    bool IsMet() const override;
};

/// The context's level passes the comparator; "any" always does.
class LevelCondition final : public IRollingCondition {
public:
    ComparatorInt Condition{.compareOperator = CompareOperator::AlwaysTrue};

    bool IsMet() const override;
};

/// Every condition of the list; an empty list is met.
class AllOf final : public IRollingCondition {
public:
    std::vector<Ref<IRollingCondition>> Conditions;

    bool IsMet() const override;
};

/// A set of trait presets that may be rolled for an item.
class IBonusGenerator : public virtual Object {
public:
    virtual std::vector<Ref<TraitPreset>> GetBonuses() const = 0;
};

/// These presets, while the condition holds.
class BonusList final : public IBonusGenerator {
public:
    std::vector<Ref<TraitPreset>> Bonuses;
    Ref<IRollingCondition> Condition;

    std::vector<Ref<TraitPreset>> GetBonuses() const override;
};

/// The bonuses of every generator of the list, in order, while the condition holds.
class GeneratorsList final : public IBonusGenerator {
public:
    std::vector<Ref<IBonusGenerator>> List;
    Ref<IRollingCondition> Condition;

    std::vector<Ref<TraitPreset>> GetBonuses() const override;
};

/// A generator kept as an asset of its own, to be shared.
class BonusGeneratorPreset final : public Asset {
public:
    Ref<IBonusGenerator> Preset;

    std::vector<Ref<TraitPreset>> Bonuses() const;
};

/// The bonuses of a shared generator, while the condition holds.
class BonusesPreset final : public IBonusGenerator {
public:
    Ref<BonusGeneratorPreset> Preset;
    Ref<IRollingCondition> Condition;

    std::vector<Ref<TraitPreset>> GetBonuses() const override;
};

/// One bonus picked at random from the choices, while the condition holds.
class SelectOneBonus final : public IBonusGenerator {
public:
    Ref<IBonusGenerator> Choices;
    Ref<IRollingCondition> Condition;

    std::vector<Ref<TraitPreset>> GetBonuses() const override;
};

}
