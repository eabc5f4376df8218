/*
 * Finds the drop template for a reward by going through Templates in order and comparing each
 * template's serialized reward with it, so the order of the list decides when several would match.
 */
#include "modes/mining/idle_miner/drops/IdleMinerRewardDropConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"

#include <typeinfo>

namespace game {

DESCRIBE(IdleMinerRewardDropConfig, Asset) {
    FIELD(Templates);
}

namespace {

/// The same asset, or two loads of the one asset path.
bool IsSameResource(const Ref<MetaResourceConfig>& left, const Ref<MetaResourceConfig>& right) {
    if (!left || !right) {
        return false;
    }
    if (left.Get() == right.Get()) {
        return true;
    }
    // Without the check for an empty path, two different assets that have no path would count as
    // the same resource.
    return !left->AssetPath().empty() && left->AssetPath() == right->AssetPath();
}

}

Handle<IdleMinerRewardDrop> IdleMinerRewardDropConfig::GetTemplate(const Ref<IReward>& reward) const {
    if (!reward) {
        return nullptr;
    }
    for (const Handle<IdleMinerRewardDrop>& candidate : Templates) {
        // Empty slots and templates without a reward are passed over, which also makes the
        // dereference below valid.
        if (!candidate || !candidate->SerializedReward) {
            continue;
        }
        if (IsRewardMatch(*candidate->SerializedReward, *reward)) {
            return candidate;
        }
    }
    return nullptr;
}

bool IdleMinerRewardDropConfig::IsRewardMatch(const IReward& templateReward, const IReward& reward) {
    // typeid on references compares the dynamic types exactly, so a derived reward kind does not
    // match a template of its base kind.
    if (typeid(templateReward) != typeid(reward)) {
        return false;
    }
    const auto* templateResource = Cast<ResourceReward>(&templateReward);
    const auto* resource = Cast<ResourceReward>(&reward);
    if (templateResource && resource) {
        // Amounts play no part: a template with 1 of a resource also serves a reward of 50.
        return IsSameResource(templateResource->Config(), resource->Config());
    }
    return true;
}

}
