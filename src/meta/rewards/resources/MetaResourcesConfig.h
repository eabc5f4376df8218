#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/Asset.h"
#include "meta/heroes/EquipmentClass.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class MetaResourceBlueprintConfig;
class MetaResourceConfig;
class RandomRewardConfig;

/// Every meta resource of the game, and the most of each that one reward may grant. The wallet's configuration.
class MetaResourcesConfig : public Asset {
public:
    /// The most of one resource that a reward may grant.
    struct ResourceMaxAmount {
        Ref<MetaResourceConfig> Resource;
        int Amount = 0;
    };

    /// The limits of the sources of some analytics categories.
    struct MaxAmountByCategory {
        std::vector<std::string> Categories;
        std::vector<ResourceMaxAmount> Amounts;
        bool Truncate = false;  ///< Cut a reward down to its maximum; else only report it.
    };

    Ref<RandomRewardConfig> RandomBlueprint;  ///< Optional.
    std::vector<Ref<MetaResourceConfig>> ForPetsUI;
    std::vector<Ref<MetaResourceConfig>> ForHeroesUI;
    std::vector<MaxAmountByCategory> MaxAmountByCategories;
    std::vector<ResourceMaxAmount> DefaultMaxAmount;  ///< Always truncates.
    std::vector<Ref<MetaResourceConfig>> Resources;
    /// Built from Resources when the asset loads.
    engine::OrderedMap<EquipmentClass, Ref<MetaResourceBlueprintConfig>> BlueprintCache;

    /// The resource whose asset name is exactly id, or none.
    Ref<MetaResourceConfig> GetResource(std::string_view id) const;
    const std::vector<Ref<MetaResourceConfig>>& GetResources() const { return Resources; }
    /// None when the configuration has no blueprint of that class.
    Ref<MetaResourceBlueprintConfig> GetBlueprint(EquipmentClass type) const;
    /// Drops empty entries of Resources and rebuilds BlueprintCache.
    void InitResources();
    /// The choices of a designer's drop-down; none so far.
    std::vector<std::string> GetResourcesDropdownList() const;

    void AfterRead();
    void CheckContent() const;
};

}
