#pragma once

#include "meta/rewards/IReward.h"

// The coins of the timed events and modes, one kind a currency, all alike: an amount credited to the feature's own
// component and shown with the pictures of its configuration.

namespace game {

/// What every event coin has in common. A kind names its id and its two text keys.
class EventCoinsReward : public IReward {
public:
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// "{0}" of the amount.
    std::string AmountUI() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    bool Merge(const IReward& other) override;

protected:
    virtual const char* CaptionKey() const = 0;
    virtual const char* DescriptionKey() const = 0;

private:
    DESCRIBED;

    int _amount = 1;
};

class IdleMinerCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "IdleMinerCoins"; }
    Ref<IReward> Copy() const override { return New<IdleMinerCoinsReward>(*this); }
    /// The pictures of the idle miner's configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the idle miner's coins.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "idleminer.coins.caption"; }
    const char* DescriptionKey() const override { return "idleminer.coins.description"; }
};

class SurvivalCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "SurvivalCoins"; }
    Ref<IReward> Copy() const override { return New<SurvivalCoinsReward>(*this); }
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the survival event's coins.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "survival.coins.caption"; }
    const char* DescriptionKey() const override { return "survival.coins.description"; }
};

class ArcherCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "ArcherCoins"; }
    Ref<IReward> Copy() const override { return New<ArcherCoinsReward>(*this); }
    /// The pictures of the event's configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the event's coins, then reports the earning with the grant's source.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "archer.coins.caption"; }
    const char* DescriptionKey() const override { return "archer.coins.description"; }
};

class MazeCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "MazeCoins"; }
    Ref<IReward> Copy() const override { return New<MazeCoinsReward>(*this); }
    /// The pictures of the maze's configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the maze's coins.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "maze.coins.caption"; }
    const char* DescriptionKey() const override { return "maze.coins.description"; }
};

/// The tower-defence event's coins, which its component books as a meta resource of the wallet.
class TurrholdCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "TurrholdCoins"; }
    Ref<IReward> Copy() const override { return New<TurrholdCoinsReward>(*this); }
    /// The pictures of the event's configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the event's component, then reports the earning with the grant's source.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "turrhold.coins.caption"; }
    const char* DescriptionKey() const override { return "turrhold.coins.description"; }
};

/// Shown in the short form, also below 1.
class VirusLabCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "VirusLabCoins"; }
    std::string AmountUI() const override;
    Ref<IReward> Copy() const override { return New<VirusLabCoinsReward>(*this); }
    /// The pictures of the virus lab's configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the lab's coins, then reports the earning with the grant's source.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "viruslab.coins.caption"; }
    const char* DescriptionKey() const override { return "viruslab.coins.description"; }
};

/// Shown in the short form, also below 1.
class VirusLabCashReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "VirusLabCash"; }
    std::string AmountUI() const override;
    Ref<IReward> Copy() const override { return New<VirusLabCashReward>(*this); }
    /// The pictures of the virus lab's configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the lab's cash, then reports the earning with the grant's source.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "viruslab.cash.caption"; }
    const char* DescriptionKey() const override { return "viruslab.cash.description"; }
};

/// The frontier's upgrade coins, credited to the skills of the current profile's frontier event.
class FrontierUpgradeCoinReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "FrontierUpgradeCoin"; }
    Ref<IReward> Copy() const override { return New<FrontierUpgradeCoinReward>(*this); }

    /// The pictures of the frontier configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the current frontier event, then reports the earning with the grant's source.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "frontier.upgrade_coin.caption"; }
    const char* DescriptionKey() const override { return "frontier.upgrade_coin.description"; }
};

/// The frontier shop's coins.
class FrontierShopCoinReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "FrontierShopCoin"; }
    Ref<IReward> Copy() const override { return New<FrontierShopCoinReward>(*this); }

    /// The pictures of the frontier configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the current frontier event, then reports the earning with the grant's source.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "frontier.shop_coin.caption"; }
    const char* DescriptionKey() const override { return "frontier.shop_coin.description"; }
};

/// The frontier shop's gold coins.
class FrontierShopGoldCoinReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "FrontierShopGoldCoin"; }
    Ref<IReward> Copy() const override { return New<FrontierShopGoldCoinReward>(*this); }

    /// The pictures of the frontier configuration in the current profile.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the current frontier event, then reports the earning with the grant's source.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    const char* CaptionKey() const override { return "frontier.shop_gold_coin.caption"; }
    const char* DescriptionKey() const override { return "frontier.shop_gold_coin.description"; }
};

}
