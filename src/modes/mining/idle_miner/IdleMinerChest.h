#pragma once

#include "meta/rewards/IReward.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"

namespace engine {
class Animator;
class ParticleSystem;
}

namespace game {

/// A chest that the player opens once the workers reach it; the screen grants its rewards.
class IdleMinerChest final : public IdleMinerObject {
public:
    static const char* const OpenTrigger;  ///< "Open", the animator's parameter.

    Vector2Int ChestSize{1, 1};
    Handle<engine::Animator> ChestAnimator;
    Handle<engine::ParticleSystem> OpenParticles;
    bool IsInterestingFlag = false;
    RewardList Rewards;
    bool IsCollected = false;

    IdleMinerObjectType Type() const override { return IdleMinerObjectType::Chest; }
    Vector2Int Size() const override { return ChestSize; }
    bool IsInteresting() const { return IsInterestingFlag; }
    const RewardList& GetRewards() const { return Rewards; }
    void MarkCollected() { IsCollected = true; }

    void RefreshVisual() override {}
    void ShowRewardVisual() override;
    void PlayCollectionAnimation() override;
};

}
