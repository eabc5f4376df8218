#pragma once

#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <optional>

namespace engine {
class Image;
}

namespace game {

/// A reward on the raid's path: greyed until the clan's marker reaches it, glowing once it is there to take.
class ClanRaidRewardOnPathUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Glow;  ///< Optional.
    float Progress = 0.0f;
    Handle<engine::Image> Icon;
    std::optional<ClanRaidConfig::RewardOnPath> Reward;

    void Init(const ClanRaidConfig::RewardOnPath& reward, bool locked);
    void RefreshLock(bool locked);
    void Unlock() { RefreshLock(false); }
    void CollectReward();

private:
    bool _locked = true;
};

}
