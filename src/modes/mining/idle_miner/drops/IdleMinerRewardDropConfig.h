#pragma once

#include "engine/object/Handle.h"
#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <vector>

namespace game {

class IdleMinerRewardDrop;

/// Which scene template shows a reward lying on the idle-miner board: one template per kind of reward, and one per
/// resource for resource rewards.
class IdleMinerRewardDropConfig final : public Asset {
public:
    /// The folder of content/templates that holds the drop templates.
    static constexpr const char* TemplatesFolder = "IdleMiner/Drops";

    std::vector<Handle<IdleMinerRewardDrop>> Templates;

    /// The first template whose own reward matches; none for no reward or no match.
    Handle<IdleMinerRewardDrop> GetTemplate(const Ref<IReward>& reward) const;
    /// Same concrete kind, and for resource rewards the same resource.
    static bool IsRewardMatch(const IReward& templateReward, const IReward& reward);
};

}
