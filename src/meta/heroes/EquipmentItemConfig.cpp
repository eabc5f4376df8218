/*
 * Turns an equipment item's static data and a rank into what it gives: traits, tags, stat values
 * and, for weapons, a ready weapon configuration. The rank decides which traits are active, and
 * their modificators shape a clone of the weapon archetype that is kept for reuse. ApplyToHero
 * ties this together: it adds the weapon, gives it its skin, then applies the traits while the
 * shared WeaponContext and scaling context describe this item. Skins are also sold as products,
 * with the skin index carried in the purchase payload as text.
 */
#include "meta/heroes/EquipmentItemConfig.h"

#include "battle/behaviours/vocabulary/EvaluationContext.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/HeroWear.h"
#include "battle/units/weapons/IWeaponSkin.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponContext.h"
#include "core/values/VariablesScope.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"
#include "engine/render/Sprite.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/ScalingContext.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/heroes/WeaponConfigModificators.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <charconv>

namespace game {

DESCRIBE(EquipmentItemConfig::SkinConfig) {
    FIELD(Icon).Optional();
    FIELD(InventoryIcon).Optional();
    FIELD(Name);
    FIELD(Description).Optional();
    FIELD(AddStatValue).Optional();
    FIELD(Price).Optional();
    FIELD(Skin).Optional();
}

DESCRIBE(EquipmentItemConfig::TraitConfigEquip) {
    FIELD(Rarity);
    FIELD(Bonus).Optional();
}

DESCRIBE(EquipmentItemConfig, AbstractConfig) {
    FIELD(Icon);
    FIELD(Rarity);
    FIELD(Class);
    FIELD(Description);
    FIELD(Tags);
    FIELD(Skins);
    FIELD(WeaponArchetype).Optional();
    FIELD(DefaultTrait).Optional();
    FIELD(Traits);
    FIELD(Wear).Optional();
}

std::string EquipmentItemConfig::Caption() const {
    return Localized(Id());
}

std::string EquipmentItemConfig::GetDescription() const {
    return Description.empty() ? std::string() : Localized(Description);
}

std::string EquipmentItemConfig::TraitConfigEquip::GetDescription() const {
    return Bonus ? " : [<i>" + Bonus->GetDescription(0) + "</i>]" : std::string();
}

// Entries without a Bonus are dropped here, which is why the callers use Bonus without checking
// it. The order of Traits is kept, and both tags and modificators depend on it.
std::vector<EquipmentItemConfig::TraitConfigEquip>
EquipmentItemConfig::GetActiveTraits(const EquipmentsConfig& catalogue, int32_t rank) const {
    std::vector<TraitConfigEquip> active;
    for (const TraitConfigEquip& trait : Traits) {
        if (trait.Bonus && catalogue.IsTraitAvailable(trait.Rarity, rank)) {
            active.push_back(trait);
        }
    }
    return active;
}

// Unlike GetActiveTraits, this lists every entry, including locked ones and those without a bonus,
// and marks which are active.
std::vector<Trait> EquipmentItemConfig::GetTraits(const EquipmentsConfig& catalogue, int32_t rank) const {
    // With a step of 5, rank 12 gives 12 / 5 + 1 = 3, so the entries whose rarity value is 3 show
    // their stars.
    const int32_t level = rank / catalogue.RankToRarityStep + 1;
    std::vector<Trait> traits;
    for (const TraitConfigEquip& entry : Traits) {
        Trait trait;
        trait.IsActive = catalogue.IsTraitAvailable(entry.Rarity, rank);
        trait.NeedShowStars = static_cast<int32_t>(entry.Rarity) == level;
        trait.Config = entry.Bonus;
        trait.Rarity = entry.Rarity;
        trait.Stars = catalogue.RankToTraitStars(entry.Rarity, rank);
        traits.push_back(trait);
    }
    return traits;
}

// Tags keep the order in which they are first met, without duplicates. An overriding trait drops
// everything gathered before it, the item's own tags included: from a and b, a trait adding c,
// then an overriding one with d, then one with e, the result is d and e.
std::vector<std::string> EquipmentItemConfig::GetTags(const EquipmentsConfig& catalogue, int32_t rank) const {
    std::vector<std::string> tags;
    auto add = [&](const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            if (std::ranges::find(tags, name) == tags.end()) {
                tags.push_back(name);
            }
        }
    };
    add(Tags);
    for (const TraitConfigEquip& trait : GetActiveTraits(catalogue, rank)) {
        if (trait.Bonus->OverridePreviousTags) {
            tags.clear();
        }
        add(trait.Bonus->Tags);
    }
    return tags;
}

// The favourite weapon's modificators come after those of the traits. The order counts twice:
// GetWeaponArchetype applies the list in sequence and compares it element by element to find a
// weapon already built.
EquipmentItemConfig::Modificators
EquipmentItemConfig::GetConfigModificators(const EquipmentsConfig& catalogue, int32_t rank,
                                           const Modificators* favoriteModificators) const {
    Modificators modificators;
    for (const TraitConfigEquip& trait : GetActiveTraits(catalogue, rank)) {
        const float stars = catalogue.RankToTraitStars(trait.Rarity, rank);
        if (const Modificators* own = trait.Bonus->GetModificators(stars)) {
            modificators.insert(modificators.end(), own->begin(), own->end());
        }
    }
    if (favoriteModificators) {
        modificators.insert(modificators.end(), favoriteModificators->begin(), favoriteModificators->end());
    }
    return modificators;
}

// Returns null for an item without an archetype. A built weapon is shared by every later call that
// arrives at an equal list of modificators, so callers must not alter it.
Ref<WeaponConfig> EquipmentItemConfig::GetWeaponArchetype(const EquipmentsConfig& catalogue, int32_t rank,
                                                          const Modificators* favoriteModificators) const {
    if (!WeaponArchetype) {
        return nullptr;
    }
    const Modificators modificators = GetConfigModificators(catalogue, rank, favoriteModificators);
    for (const WeaponArchetypeWithModificators& built : WeaponArchetypesByRarity) {
        if (built.Modificators == modificators) {
            return built.Arhectype;
        }
    }
    // The modificators work on a clone, so the archetype stays as configured and can serve the
    // next combination.
    Ref<WeaponConfig> copy = Clone(*WeaponArchetype);
    copy->WeaponRarity = Rarity;
    // The context is filled before the modificators run, so whatever they evaluate through it
    // finds this copy and the rarity that the rank stands for.
    WeaponContext::WeaponConfig = copy;
    WeaponContext::WeaponStars = static_cast<game::Rarity>(catalogue.RankToRarity(rank));
    for (const Ref<IWeaponConfigModificator>& modificator : modificators) {
        modificator->ApplyTo(*copy);
    }
    // The built weapon keeps the values its modificators gave, whatever their sources do later.
    if (copy->Context && copy->Context->Scope) {
        copy->Context->Scope->Freeze();
    }
    WeaponArchetypesByRarity.push_back({modificators, copy});
    return copy;
}

std::string EquipmentItemConfig::Id() const {
    return std::string(AssetName());
}

std::string EquipmentItemConfig::ProductDescription() const {
    return Id();
}

std::string EquipmentItemConfig::GetAnalyticsId(const std::string&) const {
    return "Skin";
}

// SkinIndexOf rejects negative numbers but knows nothing of the number of skins, so the upper
// bound is checked here. A bad payload or a skin without an icon gives an empty string.
std::string EquipmentItemConfig::GetAnalyticsIdDetails(const std::string& payload) const {
    const std::optional<int32_t> index = SkinIndexOf(payload);
    if (!index || *index >= static_cast<int32_t>(Skins.size())) {
        return {};
    }
    const Ref<Sprite>& icon = Skins[static_cast<size_t>(*index)].Icon;
    return icon ? std::string(icon->AssetName()) : std::string();
}

// Hands the purchase to the current player's equipment, with this item as the product; without a
// profile nothing happens.
void EquipmentItemConfig::CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) {
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        profile->Equip().CompletePurchase(*this, purchase);
    }
}

// The whole text must be one non-negative number: "12" gives 12, while "", "-1", "12a" and a
// number too large for int32_t give none.
std::optional<int32_t> EquipmentItemConfig::SkinIndexOf(const std::string& payload) {
    int32_t index = 0;
    const char* end = payload.data() + payload.size();
    const auto [rest, error] = std::from_chars(payload.data(), end, index);
    if (payload.empty() || error != std::errc() || rest != end || index < 0) {
        return std::nullopt;
    }
    return index;
}

// The skin's own look wins; otherwise one is made from the icon on first use and kept, so later
// calls return the same object. The result is a reference, so the case without either needs a
// static empty one to refer to.
const Ref<IWeaponSkin>& EquipmentItemConfig::SkinConfig::EffectiveSkin() const {
    static const Ref<IWeaponSkin> none;
    if (Skin) {
        return Skin;
    }
    if (!Icon) {
        return none;
    }
    if (!DefaultSkin) {
        DefaultSkin = New<IconSkinModifier>(Icon);
    }
    return DefaultSkin;
}

// The weapon goes first, because its traits are applied with WeaponContext pointing at the weapon
// just added. Classes other than the two weapon ones skip that part and bring only their traits.
void EquipmentItemConfig::ApplyToHero(const EquipmentsConfig& catalogue, Hero& hero, const HeroItem* heroItem,
                                      int32_t rank, int32_t level, int32_t skin, bool applyTraits) const {
    const bool favourite = heroItem && heroItem->Config() && heroItem->Config()->FavoriteWeapon.Get() == this;
    const bool weapon = Class == EquipmentClass::MeleeWeapon || Class == EquipmentClass::RangedWeapon;
    const Modificators favouriteModificators =
        heroItem ? heroItem->GetFavoriteWeaponModificators(this) : Modificators{};
    if (const Ref<WeaponConfig> config =
            weapon ? GetWeaponArchetype(catalogue, rank, &favouriteModificators) : nullptr) {
        const Ref<game::Weapon> added = hero.AddWeapon(*config);
        WeaponContext::Weapon = added;
        WeaponContext::WeaponConfig = config;
        WeaponContext::WeaponStars = static_cast<game::Rarity>(catalogue.RankToRarity(rank));
        if (added && !Skins.empty()) {
            // A skin index outside the list is pulled to its nearest end, which needs the list to
            // be non-empty.
            const int32_t last = static_cast<int32_t>(Skins.size()) - 1;
            if (const Ref<IWeaponSkin>& look = Skins[static_cast<size_t>(std::clamp(skin, 0, last))].EffectiveSkin()) {
                added->ApplySkin(look);
            }
        }
    }
    // Level and rarity are shared state, so they are set before any trait of this item is applied,
    // replacing what the previous item left there.
    ScalingUtils::Context().Level = level;
    ScalingUtils::Context().Rarity = Rarity;
    if (applyTraits) {
        if (DefaultTrait && TraitPreset::CanApply(DefaultTrait->ApplyTraitInPvp)) {
            DefaultTrait->Apply(hero, nullptr, 0);
        }
        for (const Trait& trait : GetTraits(catalogue, rank)) {
            trait.Apply(hero, nullptr);
        }
        if (favourite) {
            ApplyFavouriteWeaponTraits(*heroItem, hero);
        }
    }
    // Cleared so that effects applied after this item do not take its weapon for their own.
    WeaponContext::Weapon = nullptr;
    WeaponContext::WeaponConfig = nullptr;
}

// The hero item must have a configuration, as it is used unchecked; ApplyToHero ensures this by
// calling only when that configuration names this item as the favourite weapon.
void EquipmentItemConfig::ApplyFavouriteWeaponTraits(const HeroItem& heroItem, Hero& hero) {
    for (const Trait& trait : heroItem.GetFavoriteWeaponTraits()) {
        trait.Apply(hero, nullptr);
    }
    if (const Ref<IUnitAction>& action = heroItem.Config()->UnitActionFavoriteWeapon) {
        action->Apply(hero, UnitActionContext{.Owner = Handle<Unit>(&hero)});
    }
}

// The class selects which base stat the item feeds; the rarity and rank then select the value.
float EquipmentItemConfig::GetBaseStatValue(const EquipmentsConfig& catalogue, int32_t rank) const {
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(Class));
    return stat.ValueByRank.Get(Rarity, rank);
}

// The result is a whole percentage that starts at 100, not a bonus on its own: active traits
// giving 10 and 15 make 125. Their bonuses add up rather than multiply.
float EquipmentItemConfig::GetPercentsFromRank(const EquipmentsConfig& catalogue, int32_t rank) const {
    float percents = 100.0F;
    for (const TraitConfigEquip& trait : GetActiveTraits(catalogue, rank)) {
        percents += trait.Bonus->GetBaseStatsBonus(catalogue.RankToTraitStars(trait.Rarity, rank));
    }
    return percents;
}

// The class level's share grows linearly and does not depend on rank: a slot value of 3 at level 4
// gives 12. Levels below 1 give 0.
float EquipmentItemConfig::GetFromSlots(const EquipmentsConfig& catalogue, int32_t level) const {
    if (level < 1) {
        return 0;
    }
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(Class));
    return stat.ValueByRank.GetSlotValue(Rarity) * static_cast<float>(level);
}

}
