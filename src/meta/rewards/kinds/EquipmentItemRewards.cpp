/*
 * Turns several ways of naming an equipment item into the same kind of reward. The base class does
 * the showing and granting through two questions, Config for the item and GetAmount for the
 * copies, and each subclass answers them: from a stored item, from a seeded pick for the player or
 * from a season table. The full item replaces the grant itself. The random pick is cached in the
 * object, so what was shown is also what gets granted.
 */
#include "meta/rewards/kinds/EquipmentItemRewards.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/random/SystemRandom.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/render/Sprite.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/ISeedGetter.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/ConfigFace.h"
#include "meta/rewards/kinds/PlayerIdHash.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/ResourceFlyEffectConfig.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"

namespace game {

DESCRIBE(EquipmentItemRewardBase, IReward) {}

DESCRIBE(EquipmentItemReward, EquipmentItemRewardBase) {
    FIELD_AS("Item", _item);
    FIELD_AS("Amount", _amount);
}

DESCRIBE(EquipmentItemFullReward, EquipmentItemRewardBase) {
    FIELD_AS("Item", _item);
}

// These names are how the filter appears in described data, so renaming a value affects that data.
DESCRIBE_ENUM(EquipmentRandomForPlayerReward::FilterType, None, HasCopy, HasNotCopy);

DESCRIBE(EquipmentRandomForPlayerReward, EquipmentItemRewardBase) {
    FIELD_AS("Class", _class);
    FIELD_AS("Rarity", _rarity);
    FIELD_AS("Amount", _amount);
    FIELD_AS("Seed", _seed);
    FIELD_AS("SeedDynamic", _seedDynamic).Optional();
    FIELD_AS("Filter", _filter);
    // An item present in the data counts as the pick already made, so Config returns it without
    // choosing again.
    FIELD_AS("Item", _item).Optional();
}

DESCRIBE(HeroFavoriteWeaponRewardBySeason, EquipmentItemRewardBase) {
    FIELD_AS("Rarity", _rarity);
    FIELD_AS("Amount", _amount);
    FIELD_AS("Season", _season);
}

namespace {

/// The game's items of a class, all of them for a class without a list of its own.
std::vector<Ref<EquipmentItemConfig>> ItemsOfClass(EquipmentClass type) {
    // Without a game configuration or its equipment section there are no candidates, and a pick
    // from them comes out empty.
    const Ref<GameConfig>& game = Game::Config();
    if (!game || !game->Equipments) {
        return {};
    }
    const EquipmentsConfig& equipments = *game->Equipments;
    switch (type) {
    case EquipmentClass::MeleeWeapon:
        return equipments.MeleeWeapons;
    case EquipmentClass::Helmet:
        return equipments.Helmets;
    case EquipmentClass::Chest:
        return equipments.Armors;
    case EquipmentClass::Gloves:
        return equipments.Gloves;
    case EquipmentClass::Boots:
        return equipments.Boots;
    case EquipmentClass::RangedWeapon:
        return equipments.RangedWeapons;
    default:
        return equipments.AllItems();
    }
}

}

// What every equipment reward shares.

void EquipmentItemRewardBase::SetAmount(int) {
    RewardsLog::Error("EquipmentItemFullReward can't set amount");
}

int EquipmentItemRewardBase::PartsCount() const {
    return GetAmount();
}

// The id depends on the item, so it is empty while Config finds none. Add also uses it as the
// analytics name.
std::string EquipmentItemRewardBase::Id() const {
    const Ref<EquipmentItemConfig> item = Config();
    return item ? EnumName(item->Class) : std::string();
}

int EquipmentItemRewardBase::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Equipment);
}

std::string EquipmentItemRewardBase::Caption() const {
    return ConfigFace::TextOf(Config(), &EquipmentItemConfig::Caption);
}

std::string EquipmentItemRewardBase::Description() const {
    return ConfigFace::TextOf(Config(), &EquipmentItemConfig::GetDescription);
}

// Copy keeps the concrete type, which makes the cast valid, and SetAmount then acts on the copy
// alone. A kind that doesn't override SetAmount logs the error and returns a copy with its old
// amount.
Ref<IReward> EquipmentItemRewardBase::WithAmount(int amount) const {
    Ref<IReward> copy = Copy();
    static_cast<EquipmentItemRewardBase&>(*copy).SetAmount(amount);
    return copy;
}

game::Rarity EquipmentItemRewardBase::Rarity() const {
    return ConfigFace::RarityOf(Config());
}

Ref<Sprite> EquipmentItemRewardBase::Icon() const {
    return ConfigFace::IconOf(Config());
}

Ref<Sprite> EquipmentItemRewardBase::IconBack() const {
    // Rarity() gives None without an item, so the background is still requested, for that value.
    return RewardVisuals::RarityBackground(Rarity());
}

Ref<ResourceFlyEffectConfig> EquipmentItemRewardBase::FlyConfig() const {
    return RewardVisuals::Get(RewardVisuals::Fly::Item);
}

std::string EquipmentItemRewardBase::AmountUI() const {
    return std::to_string(GetAmount());
}

FollowUpRewards EquipmentItemRewardBase::Add(PlayerProfile& profile, const std::string& source) {
    profile.Equip().AddEquipment(Config(), GetAmount());
    profile.Analytic().AccumulateEarning(Id(), GetAmount(), source);
    return std::nullopt;
}

// The plain and the full item.

Ref<EquipmentItemReward> EquipmentItemReward::Make(Ref<EquipmentItemConfig> item, int amount) {
    return New<EquipmentItemReward>(std::move(item), amount);
}

// Only another plain reward is accepted. A full item or a random pick is refused even when it
// resolves to the same item.
bool EquipmentItemReward::Merge(const IReward& other) {
    const auto* item = dynamic_cast<const EquipmentItemReward*>(&other);
    if (!item || item->_item != _item) {
        return false;
    }
    // Copies add up, 3 and 4 to 7, and stop at the int limit instead of wrapping.
    _amount = SaturatingArithmetic::Add(_amount, item->_amount);
    return true;
}

Ref<IReward> EquipmentItemReward::Copy() const {
    return New<EquipmentItemReward>(*this);
}

int EquipmentItemFullReward::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::EquipmentFull);
}

// Takes a different route into the profile than the base grant, since the item itself is given and
// not a number of copies. Analytics counts it as 1.
FollowUpRewards EquipmentItemFullReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Equip().AddFullEquipment(Config());
    profile.Analytic().AccumulateEarning(Id(), 1, source);
    return std::nullopt;
}

Ref<IReward> EquipmentItemFullReward::Copy() const {
    return New<EquipmentItemFullReward>(*this);
}

// The pick for the player.

Ref<EquipmentItemConfig> EquipmentRandomForPlayerReward::Config() const {
    // The cache is mutable so that this const getter can fill it. An empty pick is not remembered:
    // the next call tries again.
    if (!_item) {
        _item = RecalculateReward();
    }
    return _item;
}

// Replaces the kept pick even when there is one, for instance after the dynamic seed or the
// player's equipment has changed.
void EquipmentRandomForPlayerReward::CalculateItem() {
    _item = RecalculateReward();
}

Ref<EquipmentItemConfig> EquipmentRandomForPlayerReward::RecalculateReward() const {
    // A dynamic seed, when set, wins over the stored one and is read anew for each pick.
    const int seed = _seedDynamic ? _seedDynamic->Seed() : _seed;
    std::vector<Ref<EquipmentItemConfig>> candidates = ItemsOfClass(_class);
    // Empty entries are dropped here, which lets the filter below dereference every candidate.
    std::erase_if(candidates, [&](const Ref<EquipmentItemConfig>& item) { return !item || item->Rarity != _rarity; });
    // The generator is created afresh for each pick, so no random state carries over from an
    // earlier one.
    const Ref<SystemRandom> random = New<SystemRandom>(PlayerIdHash::SeedForCurrentPlayer(seed));
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // Ownership can't be judged without a profile, so the filter is then skipped and the whole
    // list is used.
    if (profile && _filter != FilterType::None) {
        const bool wanted = _filter == FilterType::HasCopy;
        std::vector<Ref<EquipmentItemConfig>> narrowed = candidates;
        // Drops items whose ownership differs from the wanted one. With three candidates of which
        // one is owned, HasCopy leaves that one and HasNotCopy leaves the other two.
        std::erase_if(narrowed, [&](const Ref<EquipmentItemConfig>& item) {
            return OwnsEquipment(profile->Equip(), *item) != wanted;
        });
        // The filter is a preference, not a condition. If it leaves nothing, as HasNotCopy does
        // for a player who owns every candidate, the pick falls back to the full list of the class
        // and rarity.
        if (Ref<EquipmentItemConfig> pick = CollectionExtensions::GetRandom(narrowed, Handle<IRandom>(random))) {
            return pick;
        }
    }
    return CollectionExtensions::GetRandom(candidates, Handle<IRandom>(random));
}

/// The player holds a copy of the item or has built it.
bool EquipmentRandomForPlayerReward::OwnsEquipment(const EquipComponent& equipment, const EquipmentItemConfig& item) {
    // Owned entries are matched by asset name. A matching entry alone isn't enough: one with zero
    // copies that is not unlocked counts as not owned.
    return std::ranges::any_of(equipment.Items(), [&item](const Ref<EquipmentItem>& owned) {
        return owned->Name == item.AssetName() && (owned->Copy > 0 || owned->IsUnlocked());
    });
}

Ref<IReward> EquipmentRandomForPlayerReward::Copy() const {
    return New<EquipmentRandomForPlayerReward>(*this);
}

// The season's favourite weapon.

Ref<EquipmentItemConfig> HeroFavoriteWeaponRewardBySeason::Config() const {
    // Nothing is cached, so a change of the season table shows at once. Without hero settings or
    // that table there is no item, and captions and icons come out empty.
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    if (!heroes || !heroes->HeroRewardBySeason) {
        return nullptr;
    }
    return heroes->HeroRewardBySeason->GetHeroFavoriteWeaponForSeason(_rarity, _season);
}

Ref<IReward> HeroFavoriteWeaponRewardBySeason::Copy() const {
    return New<HeroFavoriteWeaponRewardBySeason>(*this);
}

}
