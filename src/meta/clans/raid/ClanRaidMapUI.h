#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class SpriteShape;
}

namespace game {

class ClanRaidBossUI;
class ClanRaidRewardOnPathUI;

/// The raid's winding path: the clan's marker, which walks on from where the player last saw it to the clan's
/// progress, the path rewards that it unlocks as it passes them, and the bosses along the way.
class ClanRaidMapUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<ClanRaidBossUI>> Bosses;  ///< In stage order.
    Handle<engine::SpriteShape> PathShape;
    Handle<ClanRaidRewardOnPathUI> RewardRef;
    Handle<Transform> Mark;
    float MoveSpeed = 0.25f;  ///< Of the path, a second.
    float Progress = 0.0f;
    float TargetProgress = 0.0f;
    std::vector<Handle<ClanRaidRewardOnPathUI>> Rewards;

    void Refresh();
    void SetMarkPosition(float fraction);
    /// Where the path is at a fraction of its length, in the world.
    Vector3 PathPoint(float fraction) const;
    /// One frame of the marker's walk.
    void Step(float deltaTime);

private:
    void EachFrame() override;
    void PlaceOnPath();
    Handle<ClanRaidRewardOnPathUI> RewardViewAt(size_t index, float progress);
};

}
