/*
 * Grants copies of a hero and shows the reward with that hero's own texts, icon and rarity. The
 * base class works through the virtual Hero, which the three kinds answer differently: a fixed
 * configuration, a seeded pick among the heroes of a rarity, or a lookup by rarity and season. The
 * last two store no hero, so Id, Caption and Add each resolve it again from the heroes
 * configuration.
 */
#include "meta/rewards/kinds/HeroRewards.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/render/Sprite.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/ConfigFace.h"
#include "meta/rewards/kinds/PlayerIdHash.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"

namespace game {

DESCRIBE(HeroRewardBase, IReward) {
    FIELD(_amount);
}

DESCRIBE(HeroReward, HeroRewardBase) {
    FIELD_AS("Config", _config);
}

DESCRIBE(HeroRandomForPlayerReward, HeroRewardBase) {
    FIELD_AS("Rarity", _rarity);
    FIELD_AS("Seed", _seed);
}

DESCRIBE(HeroRewardBySeason, HeroRewardBase) {
    FIELD_AS("Rarity", _rarity);
    FIELD_AS("Season", _season);
}

std::string HeroRewardBase::Id() const {
    // Two different epic heroes share one id, and Add reports its earnings under it, so they are
    // told apart by rarity and not by hero.
    return EnumName(Rarity()) + "Hero";
}

int HeroRewardBase::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Pets);
}

std::string HeroRewardBase::Caption() const {
    return ConfigFace::TextOf(Hero(), &HeroConfig::Caption);
}

std::string HeroRewardBase::Description() const {
    return ConfigFace::TextOf(Hero(), &HeroConfig::Description);
}

Ref<IReward> HeroRewardBase::WithAmount(int amount) const {
    // Copy is virtual, so the new reward keeps its kind along with its hero, seed or season. The
    // cast relies on each kind returning its own type.
    Ref<IReward> copy = Copy();
    static_cast<HeroRewardBase&>(*copy)._amount = amount;
    return copy;
}

game::Rarity HeroRewardBase::Rarity() const {
    return ConfigFace::RarityOf(Hero());
}

Ref<Sprite> HeroRewardBase::Icon() const {
    return ConfigFace::IconOf(Hero());
}

Ref<Sprite> HeroRewardBase::IconBack() const {
    return RewardVisuals::RarityBackground(Rarity());
}

Ref<ResourceFlyEffectConfig> HeroRewardBase::FlyConfig() const {
    return RewardVisuals::Get(RewardVisuals::Fly::Item);
}

FollowUpRewards HeroRewardBase::Add(PlayerProfile& profile, const std::string& source) {
    profile.Heroes().Add(Hero(), Amount());
    profile.Analytic().AccumulateEarning(Id(), Amount(), source);
    return std::nullopt;
}

HeroReward::HeroReward(Ref<HeroConfig> config, int amount) : _config(std::move(config)) {
    _amount = amount;
}

bool HeroReward::Merge(const IReward& other) {
    const auto* hero = dynamic_cast<const HeroReward*>(&other);
    // Different heroes stay separate rewards even when their Id is the same; 3 copies and 2 copies
    // of one hero become 5.
    if (!hero || hero->_config != _config) {
        return false;
    }
    _amount = SaturatingArithmetic::Add(_amount, hero->_amount);
    return true;
}

Ref<IReward> HeroReward::Copy() const {
    return New<HeroReward>(*this);
}

Ref<HeroConfig> HeroRandomForPlayerReward::Hero() const {
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    std::vector<Ref<HeroConfig>> candidates = heroes ? heroes->Heroes : std::vector<Ref<HeroConfig>>();
    // Empty entries go too, and they are tested first because the rarity is read through the
    // reference.
    std::erase_if(candidates, [&](const Ref<HeroConfig>& hero) { return !hero || hero->Rarity != _rarity; });
    // A fresh generator for each call, seeded from _seed and the current player, makes repeated
    // calls agree; one kept between calls would move on and could show one hero but credit
    // another. The pick also depends on the candidates, so adding, removing or reordering heroes
    // can change it.
    const Ref<SystemRandom> random = New<SystemRandom>(PlayerIdHash::SeedForCurrentPlayer(_seed));
    return CollectionExtensions::GetRandom(candidates, Handle<IRandom>(random));
}

Ref<IReward> HeroRandomForPlayerReward::Copy() const {
    return New<HeroRandomForPlayerReward>(*this);
}

Ref<HeroConfig> HeroRewardBySeason::Hero() const {
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    if (!heroes || !heroes->HeroRewardBySeason) {
        return nullptr;
    }
    return heroes->HeroRewardBySeason->GetHeroForSeason(_rarity, _season);
}

Ref<IReward> HeroRewardBySeason::Copy() const {
    return New<HeroRewardBySeason>(*this);
}

}
