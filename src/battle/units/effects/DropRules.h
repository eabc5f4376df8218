#pragma once

#include "battle/units/effects/IUnitDrop.h"
#include "battle/units/effects/OneItem.h"

// The drop rules that name items. Each passes its counts through the arena's drop-count bonus.

namespace game {

class IValueGetter;

/// The configured gold item, several times.
class DropGold final : public IUnitDrop {
public:
    int Count = 0;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// The configured gem item, several times.
class DropGems final : public IUnitDrop {
public:
    int Count = 1;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// Stands for the level's reward, which never falls on the ground.
class DropLevelReward final : public IUnitDrop {
public:
    std::vector<Ref<DropItemConfig>> GetDrop() override { return {}; }
};

/// Each of its items.
class DropList final : public IUnitDrop {
public:
    std::vector<Ref<DropItemConfig>> Items;
    bool DoNotApplyDropCountMultiplier = false;

    bool IsEmpty() const { return Items.empty(); }
    void SetTo(std::vector<Ref<DropItemConfig>> items) { Items = std::move(items); }
    void Add(Ref<DropItemConfig> item) { Items.push_back(std::move(item)); }
    void AddRange(const std::vector<Ref<DropItemConfig>>& items);
    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// Each of its items, a fixed number of times.
class DropListWithAmount final : public IUnitDrop {
public:
    struct ItemWithCount {
        Ref<DropItemConfig> Item;
        int Amount = 1;
    };

    std::vector<ItemWithCount> Items;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// Each of its items, as often as a value says and at least once.
class DropListWithValueAmount final : public IUnitDrop {
public:
    struct ItemWithCount {
        Ref<DropItemConfig> Item;
        Ref<IValueGetter> Amount;  ///< 1 by default.

        ItemWithCount();
    };

    std::vector<ItemWithCount> Items;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

/// Each of its items with a chance of its own.
class DropProbabilities final : public IUnitDrop {
public:
    struct Config {
        Ref<DropItemConfig> Item;
        int Probability = 0;  ///< Percent.
    };

    std::vector<Config> Items;

    std::vector<Ref<DropItemConfig>> GetDrop() override;
};

}
