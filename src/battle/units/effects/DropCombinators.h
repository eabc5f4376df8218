#pragma once

#include "battle/units/effects/IUnitDrop.h"
#include "engine/reflect/Asset.h"

// The drop rules that are made of other rules. Chances are percentages, drawn from the battle's random source.

namespace game {

class IFloatValue;
class IValueGetter;

/// A rule's items, or none.
class DropWithChance final : public IUnitDrop {
public:
    Ref<IUnitDrop> Drop;
    Ref<IFloatValue> Chance;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// Several rounds of a rule.
class DropRepeat final : public IUnitDrop {
public:
    Ref<IUnitDrop> Drop;
    int Count = 1;
    Ref<IFloatValue> Probability;  ///< Of each round. Optional.

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// Each of its rules with a chance of its own.
class ListOfDropsWithProbabilities final : public IUnitDrop {
public:
    struct Config {
        Ref<IUnitDrop> Drop;
        int Probability = 0;
    };

    std::vector<Config> Drops;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// One of its rules, chosen by weight; nothing when no weight is above 0.
class SelectDropWithWeights final : public IUnitDrop {
public:
    struct Config {
        Ref<IUnitDrop> Drop;
        float Weight = 0.0f;
    };

    std::vector<Config> Drops;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// The same, with weights that are worked out for each choice.
class SelectDropWithCustomWeights final : public IUnitDrop {
public:
    struct Config {
        Ref<IUnitDrop> Drop;
        Ref<IValueGetter> Weight;
    };

    std::vector<Config> Drops;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// A rule in a file of its own, for several sources to share.
class DropPreset final : public Asset, public IUnitDrop {
public:
    Ref<IUnitDrop> Drop;  ///< Optional.

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// A preset's items.
class FromPreset final : public IUnitDrop {
public:
    Ref<DropPreset> Preset;  ///< Optional.

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

}
