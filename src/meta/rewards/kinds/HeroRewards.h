#pragma once

#include "engine/math/Random.h"
#include "meta/rewards/IReward.h"

namespace game {

class HeroConfig;

/// What the rewards of a hero share: copies of the hero, shown as the hero.
class HeroRewardBase : public IReward {
public:
    /// None when a pick found nothing to pick.
    virtual Ref<HeroConfig> Hero() const = 0;

    /// The hero's rarity and "Hero": "EpicHero".
    std::string Id() const override;
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    int PartsCount() const override { return _amount; }
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    int _amount = 1;

private:
    DESCRIBED;
};

/// Copies of one hero.
class HeroReward final : public HeroRewardBase {
public:
    HeroReward() = default;
    HeroReward(Ref<HeroConfig> config, int amount);

    Ref<HeroConfig> Hero() const override { return _config; }
    /// With copies of the same hero.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    Ref<HeroConfig> _config;
};

/// A hero of a rarity picked for the player, the same at every call and on every device.
class HeroRandomForPlayerReward final : public HeroRewardBase {
public:
    Ref<HeroConfig> Hero() const override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    game::Rarity _rarity = game::Rarity::Common;
    int _seed = engine::Random::Range(0, 2147483647);  ///< Authored rewards keep theirs.
};

/// The hero that the current season gives away for a rarity.
class HeroRewardBySeason final : public HeroRewardBase {
public:
    /// Looked up at every call.
    Ref<HeroConfig> Hero() const override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    game::Rarity _rarity = game::Rarity::Rare;
    int _season = 0;
};

}
