/*
 * Keeps the list of all wallet resources and finds them by id or, for blueprints, by equipment
 * class. After reading, AfterRead removes empty entries and builds the class lookup that
 * GetBlueprint depends on; the content check then relies on that cleaned list. A change to
 * Resources afterwards needs another InitResources to show up in the lookup.
 */
#include "meta/rewards/resources/MetaResourcesConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"

#include <algorithm>
#include <set>

namespace game {

DESCRIBE(MetaResourcesConfig::ResourceMaxAmount) {
    FIELD(Resource);
    FIELD(Amount);
}

DESCRIBE(MetaResourcesConfig::MaxAmountByCategory) {
    FIELD(Categories);
    FIELD(Amounts);
    FIELD(Truncate);
}

DESCRIBE(MetaResourcesConfig, Asset) {
    FIELD(RandomBlueprint).Optional();
    FIELD(ForPetsUI);
    FIELD(ForHeroesUI);
    FIELD(MaxAmountByCategories);
    FIELD(DefaultMaxAmount);
    FIELD(Resources);
}

Ref<MetaResourceConfig> MetaResourcesConfig::GetResource(std::string_view id) const {
    for (const Ref<MetaResourceConfig>& resource : Resources) {
        // The scan returns the first match; CheckContent rejects lists in which two resources
        // share an id.
        if (resource && resource->AssetName() == id) {
            return resource;
        }
    }
    return {};
}

Ref<MetaResourceBlueprintConfig> MetaResourcesConfig::GetBlueprint(EquipmentClass type) const {
    const Ref<MetaResourceBlueprintConfig>* blueprint = BlueprintCache.Find(type);
    return blueprint ? *blueprint : Ref<MetaResourceBlueprintConfig>();
}

void MetaResourcesConfig::InitResources() {
    // Empty entries go first because CheckContent dereferences each entry without a test.
    std::erase_if(Resources, [](const Ref<MetaResourceConfig>& resource) { return !resource; });
    // Starting from an empty cache keeps a repeated call from reporting each blueprint as a
    // duplicate of itself.
    BlueprintCache.clear();
    for (const Ref<MetaResourceConfig>& resource : Resources) {
        const Ref<MetaResourceBlueprintConfig> blueprint = Cast<MetaResourceBlueprintConfig>(resource);
        if (!blueprint) {
            continue;
        }
        if (BlueprintCache.Contains(blueprint->Class)) {
            RewardsLog::Error("Duplicate blueprint Resource Class and Rarity!!! " +
                              std::string(blueprint->AssetName()));
        }
        // The last blueprint of a class wins: if A and then B share one, the error names B and
        // GetBlueprint returns B.
        BlueprintCache[blueprint->Class] = blueprint;
    }
}

std::vector<std::string> MetaResourcesConfig::GetResourcesDropdownList() const {
    return {};
}

void MetaResourcesConfig::AfterRead() {
    InitResources();
}

void MetaResourcesConfig::CheckContent() const {
    std::set<std::string, std::less<>> names;
    for (const Ref<MetaResourceConfig>& resource : Resources) {
        // The insert reports false when the id is already in the set, so the check stops at the
        // first repeated id.
        if (!names.insert(resource->Id()).second) {
            Throw("Two resources have the id " + resource->Id());
        }
    }
}

}
