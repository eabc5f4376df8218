#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/IReward.h"

#include <string>

namespace engine {
class AudioClip;
class SpriteRenderer;
class Transform;
}

namespace game {

class IdleMinerArena;
class ResourceFlyEffectConfig;

/// A reward lying on a cell of the idle-miner board, left by a mined-out ore or placed in the arena template. A tap
/// collects it: the reward is granted at once, the drop shrinks, the reward flies to its counter and the drop goes.
class IdleMinerRewardDrop final : public Component, public IGetCurrentPlayer {
public:
    /// Shows a reward with another fly effect than its own; everything else is the inner reward's.
    class RewardFlyConfigWrapper;

    Ref<IReward> SerializedReward;  ///< Granted by a drop of the template; the pattern matched in a drop config.
    Handle<engine::Transform> AnimatorView;  ///< Shrinks and sends the rewards; none: the drop itself.
    Ref<engine::AudioClip> CollectSound;
    Handle<engine::SpriteRenderer> DropSpriteRenderer;
    bool IsInterestingFlag = false;
    Ref<ResourceFlyEffectConfig> FlyEffectOverride;  ///< Given to collected rewards that have no fly effect.

    Vector2Int CellPosition;
    bool IsCollected = false;
    Ref<IReward> Reward;
    std::string RewardId;  ///< The drop-table entry; empty for drops of the template.
    Handle<IdleMinerArena> Arena;

    /// A drop placed in the arena template.
    void Initialize(Handle<IdleMinerArena> arena);
    /// A spawned drop; moves it onto the cell.
    void Initialize(Vector2Int cell, Ref<IReward> reward, Handle<IdleMinerArena> arena, std::string rewardId);

    bool IsAccessible() const;
    void Collect();
    bool IsRewardValid(const Ref<IReward>& reward) const;
    RewardList ApplyFlyEffectOverride(const RewardList& rewards) const;
    Ref<IReward> GetReward() const { return Reward; }
    Ref<IReward> GetSerializedReward() const { return SerializedReward; }
    bool IsInteresting() const { return IsInterestingFlag; }

private:
    static Routine CollectSequence(Handle<IdleMinerRewardDrop> drop, RewardList received);
    static Routine ShrinkAnimation(Handle<IdleMinerRewardDrop> drop);
};

class IdleMinerRewardDrop::RewardFlyConfigWrapper final : public IReward {
public:
    Ref<IReward> Inner;
    Ref<ResourceFlyEffectConfig> OverrideConfig;

    RewardFlyConfigWrapper(Ref<IReward> inner, Ref<ResourceFlyEffectConfig> overrideConfig);

    std::string Id() const override { return Inner->Id(); }
    int SortingOrder() const override { return Inner->SortingOrder(); }
    std::string Caption() const override { return Inner->Caption(); }
    std::string Description() const override { return Inner->Description(); }
    int Amount() const override { return Inner->Amount(); }
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override { return Inner->Rarity(); }
    Ref<Sprite> Icon() const override { return Inner->Icon(); }
    Ref<Sprite> IconBack() const override { return Inner->IconBack(); }
    std::string AmountUI() const override { return Inner->AmountUI(); }
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    void Validate(PlayerProfile& profile, const std::string& source) override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override { return OverrideConfig; }
    Ref<IReward> Copy() const override;
};

}
