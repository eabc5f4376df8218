#pragma once

#include "meta/profile/ProfileComponentList.h"
#include "meta/rewards/IReward.h"

// The coins of the timed events and modes, one kind a currency, all alike: an amount credited to the feature's own
// component and shown with the pictures of its configuration. The modes' kinds reach their component through its
// profile slot (IEventCoinsHolder); the virus lab's cash, which shows the lab's current map, lives with the lab.

namespace game {

/// What every event coin has in common. A kind names its id and its two text keys.
class EventCoinsReward : public IReward {
public:
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    Ref<IReward> WithAmount(int amount) const override;
    /// The pictures of the configuration of the slot's component in the current profile; none without a profile,
    /// a slot or a configuration.
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// "{0}" of the amount.
    std::string AmountUI() const override;
    /// Credits the amount, then reports the earning of Id with the grant's source.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    bool Merge(const IReward& other) override;

protected:
    virtual const char* CaptionKey() const = 0;
    virtual const char* DescriptionKey() const = 0;
    /// The slot of the component that keeps the coins, an IEventCoinsHolder; none for a kind that shows and credits
    /// its coins itself.
    virtual std::optional<ProfileSlot> CoinsSlot() const { return std::nullopt; }
    /// Adds the amount to the slot's component of the profile.
    virtual void Credit(PlayerProfile& profile);

private:
    DESCRIBED;

    int _amount = 1;
};

/// The idle miner's coins.
class IdleMinerCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "IdleMinerCoins"; }
    Ref<IReward> Copy() const override { return New<IdleMinerCoinsReward>(*this); }

protected:
    const char* CaptionKey() const override { return "idleminer.coins.caption"; }
    const char* DescriptionKey() const override { return "idleminer.coins.description"; }
    std::optional<ProfileSlot> CoinsSlot() const override { return ProfileSlot::IdleMiner; }
};

class SurvivalCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "SurvivalCoins"; }
    Ref<IReward> Copy() const override { return New<SurvivalCoinsReward>(*this); }
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// Credits the survival event's coins.
    void Credit(PlayerProfile& profile) override;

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
    /// Credits the event's coins.
    void Credit(PlayerProfile& profile) override;

protected:
    const char* CaptionKey() const override { return "archer.coins.caption"; }
    const char* DescriptionKey() const override { return "archer.coins.description"; }
};

/// The maze's coins.
class MazeCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "MazeCoins"; }
    Ref<IReward> Copy() const override { return New<MazeCoinsReward>(*this); }

protected:
    const char* CaptionKey() const override { return "maze.coins.caption"; }
    const char* DescriptionKey() const override { return "maze.coins.description"; }
    std::optional<ProfileSlot> CoinsSlot() const override { return ProfileSlot::Maze; }
};

/// The tower-defence event's coins, which its component books as a meta resource of the wallet.
class TurrholdCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "TurrholdCoins"; }
    Ref<IReward> Copy() const override { return New<TurrholdCoinsReward>(*this); }

protected:
    const char* CaptionKey() const override { return "turrhold.coins.caption"; }
    const char* DescriptionKey() const override { return "turrhold.coins.description"; }
    std::optional<ProfileSlot> CoinsSlot() const override { return ProfileSlot::Turrhold; }
};

/// The virus lab's coins, shown in the short form, also below 1.
class VirusLabCoinsReward final : public EventCoinsReward {
public:
    std::string Id() const override { return "VirusLabCoins"; }
    std::string AmountUI() const override;
    Ref<IReward> Copy() const override { return New<VirusLabCoinsReward>(*this); }

protected:
    const char* CaptionKey() const override { return "viruslab.coins.caption"; }
    const char* DescriptionKey() const override { return "viruslab.coins.description"; }
    std::optional<ProfileSlot> CoinsSlot() const override { return ProfileSlot::VirusLab; }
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
    /// Credits the current frontier event.
    void Credit(PlayerProfile& profile) override;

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
    /// Credits the current frontier event.
    void Credit(PlayerProfile& profile) override;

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
    /// Credits the current frontier event.
    void Credit(PlayerProfile& profile) override;

protected:
    const char* CaptionKey() const override { return "frontier.shop_gold_coin.caption"; }
    const char* DescriptionKey() const override { return "frontier.shop_gold_coin.description"; }
};

}
