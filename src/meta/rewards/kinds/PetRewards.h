#pragma once

#include "engine/math/Random.h"
#include "meta/rewards/IReward.h"

namespace game {

class ISeedGetter;
class PetConfig;
class PetsComponent;

/// What the rewards of a pet share: copies of the pet, shown as the pet.
class PetRewardBase : public IReward {
public:
    /// None when a pick found nothing to pick.
    virtual Ref<PetConfig> Pet() const = 0;

    std::string Id() const override { return "Pet"; }
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

protected:
    int _amount = 1;

private:
    DESCRIBED;
};

/// Copies of one pet.
class PetReward final : public PetRewardBase {
public:
    PetReward() = default;
    PetReward(Ref<PetConfig> config, int amount) : _config(std::move(config)) { _amount = amount; }

    Ref<PetConfig> Pet() const override { return _config; }
    /// With copies of the same pet.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    Ref<PetConfig> _config;
};

/// A pet of a rarity picked for the player: the same player and seed pick the same pet on every device.
class PetRandomForPlayerReward final : public PetRewardBase {
public:
    enum class FilterType { None, HasPet, HasNotPet };

    /// The pick, made at the first call and kept, also in copies.
    Ref<PetConfig> Pet() const override;
    void CalculateItem();
    Ref<PetConfig> RecalculateReward() const;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    /// The collection holds a pet of that kind.
    static bool HasPet(const PetsComponent& pets, const PetConfig& pet);

    game::Rarity _rarity = game::Rarity::Common;
    int _seed = engine::Random::Range(0, 2147483647);  ///< Authored rewards keep theirs.
    Ref<ISeedGetter> _seedDynamic;
    mutable Ref<PetConfig> _item;
    FilterType _filter = FilterType::None;
};

}
