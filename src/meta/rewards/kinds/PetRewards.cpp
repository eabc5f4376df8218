/*
 * Grants copies of a pet and shows them with the pet's own texts, rarity and icon. The shared base
 * gets the config from the virtual Pet(), so a fixed and a random reward differ in how they answer
 * that call. A random reward filters the configured pets and draws one with a seed mixed from its
 * own seed and the player id. The pick is kept in _item, so what is shown before the grant is also
 * what Add grants.
 */
#include "meta/rewards/kinds/PetRewards.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/heroes/PetConfig.h"
#include "meta/pets/PetItem.h"
#include "meta/pets/PetsComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/ISeedGetter.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/ConfigFace.h"
#include "meta/rewards/kinds/PlayerIdHash.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"

namespace game {

DESCRIBE(PetRewardBase, IReward) {
    FIELD(_amount);
}

DESCRIBE(PetReward, PetRewardBase) {
    FIELD_AS("Config", _config);
}

DESCRIBE_ENUM(PetRandomForPlayerReward::FilterType, None, HasPet, HasNotPet);

DESCRIBE(PetRandomForPlayerReward, PetRewardBase) {
    FIELD_AS("Rarity", _rarity);
    FIELD_AS("Seed", _seed);
    FIELD_AS("SeedDynamic", _seedDynamic).Optional();
    // A pick that comes with the described data is used as it is, because Pet() draws only while
    // _item is empty.
    FIELD_AS("Item", _item).Optional();
    FIELD_AS("Filter", _filter);
}

int PetRewardBase::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Pets);
}

std::string PetRewardBase::Caption() const {
    return ConfigFace::TextOf(Pet(), &PetConfig::Caption);
}

std::string PetRewardBase::Description() const {
    return ConfigFace::TextOf(Pet(), &PetConfig::Description);
}

Ref<IReward> PetRewardBase::WithAmount(int amount) const {
    // Copy() is virtual, so the concrete kind and a pick already made survive. The cast relies on
    // each Copy override of this family returning a PetRewardBase.
    Ref<IReward> copy = Copy();
    static_cast<PetRewardBase&>(*copy)._amount = amount;
    return copy;
}

game::Rarity PetRewardBase::Rarity() const {
    return ConfigFace::RarityOf(Pet());
}

Ref<Sprite> PetRewardBase::Icon() const {
    return ConfigFace::IconOf(Pet());
}

Ref<Sprite> PetRewardBase::IconBack() const {
    return RewardVisuals::RarityBackground(Rarity());
}

FollowUpRewards PetRewardBase::Add(PlayerProfile& profile, const std::string& source) {
    profile.Pets().Add(Pet(), Amount());
    profile.Analytic().AccumulateEarning("Pet", Amount(), source);
    return std::nullopt;
}

bool PetReward::Merge(const IReward& other) {
    const auto* pet = dynamic_cast<const PetReward*>(&other);
    if (!pet || pet->_config != _config) {
        return false;
    }
    _amount = SaturatingArithmetic::Add(_amount, pet->_amount);
    return true;
}

Ref<IReward> PetReward::Copy() const {
    return New<PetReward>(*this);
}

Ref<PetConfig> PetRandomForPlayerReward::Pet() const {
    // A draw that finds nothing leaves _item empty, so the next call draws again.
    if (!_item) {
        _item = RecalculateReward();
    }
    return _item;
}

void PetRandomForPlayerReward::CalculateItem() {
    // Replaces a pick already made, unlike Pet(), so a changed seed or collection takes effect.
    _item = RecalculateReward();
}

Ref<PetConfig> PetRandomForPlayerReward::RecalculateReward() const {
    const int seed = _seedDynamic ? _seedDynamic->Seed() : _seed;
    const Ref<GameConfig>& game = Game::Config();
    std::vector<Ref<PetConfig>> candidates = game && game->Pets ? game->Pets->Pets : std::vector<Ref<PetConfig>>();
    // This works on a copy of the configured list and keeps its order. The order matters, because
    // the same seed must meet the same list to give the same pet.
    std::erase_if(candidates, [&](const Ref<PetConfig>& pet) { return !pet || pet->Rarity != _rarity; });
    const Ref<SystemRandom> random = New<SystemRandom>(PlayerIdHash::SeedForCurrentPlayer(seed));
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (profile && _filter != FilterType::None) {
        const bool wanted = _filter == FilterType::HasPet;
        // Narrowing a second copy keeps the full candidates for the fallback below. With HasNotPet
        // and three pets of the rarity, all owned, nothing is left here and the pick comes from
        // all three.
        std::vector<Ref<PetConfig>> narrowed = candidates;
        std::erase_if(narrowed, [&](const Ref<PetConfig>& pet) { return HasPet(profile->Pets(), *pet) != wanted; });
        if (Ref<PetConfig> pick = CollectionExtensions::GetRandom(narrowed, Handle<IRandom>(random))) {
            return pick;
        }
    }
    return CollectionExtensions::GetRandom(candidates, Handle<IRandom>(random));
}

bool PetRandomForPlayerReward::HasPet(const PetsComponent& pets, const PetConfig& pet) {
    // Ownership is matched by the pet's asset name, and empty entries are skipped.
    return std::ranges::any_of(pets.Collection(),
                               [&pet](const Ref<PetItem>& owned) { return owned && owned->Name == pet.AssetName(); });
}

Ref<IReward> PetRandomForPlayerReward::Copy() const {
    return New<PetRandomForPlayerReward>(*this);
}

}
