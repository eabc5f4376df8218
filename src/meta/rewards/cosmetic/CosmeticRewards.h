#pragma once

#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/IReward.h"

// Rewards that unlock something once rather than add an amount: an avatar frame, an avatar, and the free VIP cards.
// Each counts as one and shows no amount.

namespace game {

class AchievementConfig;

/// The face that the one-off rewards share: amount 1, no amount text, epic rarity, and no other amount.
class OneOffReward : public IReward, public IGetCurrentPlayer {
public:
    int Amount() const override { return 1; }
    std::string AmountUI() const override { return {}; }
    game::Rarity Rarity() const override { return game::Rarity::Epic; }
    /// Logs an error for any amount but 1 and gives an unchanged copy.
    Ref<IReward> WithAmount(int amount) const override;
};

/// A frame or an avatar, unlocked by completing the achievement bound to it.
class AchievementUnlockReward : public OneOffReward {
public:
    Ref<AchievementConfig> Achievement;  ///< Optional: without one there is no caption, description or icon.

    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> IconBack() const override;
    /// Completes the achievement, which unlocks what is bound to it.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
};

class FrameReward final : public AchievementUnlockReward {
public:
    std::string Id() const override { return "Frame"; }
    Ref<Sprite> Icon() const override;
    Ref<IReward> Copy() const override;
};

class AvatarReward final : public AchievementUnlockReward {
public:
    std::string Id() const override { return "Avatar"; }
    Ref<Sprite> Icon() const override;
    Ref<IReward> Copy() const override;
};

/// The free VIP card, given only the first time.
class VipReward final : public OneOffReward {
public:
    std::string Id() const override { return "Vip"; }
    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    Ref<IReward> Copy() const override;
};

/// The free mining VIP card, given only the first time.
class MiningVipReward final : public OneOffReward {
public:
    std::string Id() const override { return "MiningVip"; }
    std::string Caption() const override;
    std::string Description() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    Ref<IReward> Copy() const override;
};

}
