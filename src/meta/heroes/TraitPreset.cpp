/*
 * Turns trait presets into stat bonuses, battle actions and localised texts. An equip preset first
 * maps stars to an entry of ByStars and then asks that entry for its bonus, modificators, action
 * or text; the entry kinds override just what they supply. The favourite weapon and owner presets
 * ignore stars and use their own fields. Actions run through a context naming the unit as owner.
 * CanApply is a separate gate that callers must ask before Apply, since no Apply here checks it.
 */
#include "meta/heroes/TraitPreset.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/behaviours/vocabulary/hero/StatActions.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/weapons/WeaponContext.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/ClampedEntry.h"
#include "meta/heroes/WeaponConfigModificators.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <cmath>

namespace game {

DESCRIBE(TraitPreset::IStatBonus) {}

DESCRIBE(TraitPreset, Asset) {
    FIELD(Descr);
    FIELD(ApplyTraitInPvp);
    FIELD(ApplyTraitInTurrhold);
    FIELD(Tags);
    FIELD(OverridePreviousTags);
    FIELD(Caption);
}

DESCRIBE(TraitPresetEquip::IStarConfig) {}

DESCRIBE(TraitPresetEquip::BaseStat, TraitPresetEquip::IStarConfig) {
    FIELD(Value);
}

DESCRIBE(TraitPresetEquip::AddAction, TraitPresetEquip::IStarConfig) {
    FIELD(Action).Optional();
    FIELD(Params);
}

DESCRIBE(TraitPresetEquip::Modificators, TraitPresetEquip::IStarConfig) {
    FIELD(Action).Optional();
    FIELD(List);
    FIELD(Params);
}

DESCRIBE(TraitPresetEquip::StatBonus, TraitPresetEquip::IStarConfig) {
    FIELD(Bonus).Optional();
}

DESCRIBE(TraitPresetEquip, TraitPreset) {
    FIELD(ValueText);
    FIELD(ByStars);
}

DESCRIBE(TraitPresetFavoriteWeapon, TraitPreset) {
    FIELD(Action).Optional();
    FIELD(ConfigModificators);
    FIELD(Params);
}

DESCRIBE_ENUM(TraitPresetOwner::Param, FromAddAction, StringValue, FromStatBonus);

DESCRIBE(TraitPresetOwner::ParamData) {
    FIELD(Type);
    FIELD(Value);
}

DESCRIBE(TraitPresetOwner, TraitPreset) {
    FIELD(StatBonus).Optional();
    FIELD(Params);
    FIELD(OnAddAction).Optional();
    FIELD(OnAddPetAction).Optional();
}

DESCRIBE(TraitPresetHero, TraitPresetOwner) {}

DESCRIBE(TraitPresetPet, TraitPresetOwner) {}

namespace {

/// The key localised with the texts as its arguments.
std::string LocalizedWith(const std::string& key, const std::vector<std::string>& params) {
    std::vector<engine::FormatArgument> args(params.begin(), params.end());
    return LocalizationExtensions::LocalizedList(key, args);
}

/// The percent of an action that adds to a hero stat; none for any other action.
const HeroActions::AddPercentToHeroStat* PercentAction(const Ref<IUnitAction>& action) {
    // The cast gives null both for no action and for an action of another kind, so callers test
    // the result once.
    return dynamic_cast<const HeroActions::AddPercentToHeroStat*>(action.Get());
}

void ApplyToHero(const Ref<IUnitAction>& action, Hero& hero) {
    // Entries without an action hand over an empty reference, which is skipped here so that
    // callers need no test.
    if (action) {
        action->Apply(hero, UnitActionContext{.Owner = Handle<Unit>(&hero)});
    }
}

}

// The preset.

std::string TraitPreset::Description() const {
    try {
        // Zero stars become index -1 in an equip preset, which clamps to the first entry. A
        // standard exception from making the text becomes an empty string instead of reaching the
        // caller.
        return GetDescription(0);
    } catch (const std::exception&) {
        return {};
    }
}

std::string TraitPreset::DescriptionKey() const {
    // An asset named Sharp with an empty Descr uses the key "SharpDescription".
    return Descr.empty() ? std::string(AssetName()) + "Description" : Descr;
}

bool TraitPreset::CanApply(bool applyInPvp) {
    // The order matters: the battle is dereferenced below, so the case of no active battle has to
    // return first.
    if (applyInPvp || !Battle::Active) {
        return true;
    }
    const BattleType type = Battle::Active->Type();
    return type != BattleType::Pvp && type != BattleType::ClanWar;
}

// The item's stars.

std::string TraitPresetEquip::IStarConfig::GetDescription(const std::string& key) const {
    return Localized(key);
}

std::string TraitPresetEquip::BaseStat::GetDescription(const std::string& key) const {
    return Localized(key, Value);
}

std::string TraitPresetEquip::AddAction::GetDescription(const std::string& key) const {
    // Hand-written Params take precedence over the action's percent. The percent is used when
    // Params is empty and the action adds to a hero stat; otherwise the text gets no arguments.
    if (!Params.empty()) {
        return LocalizedWith(key, Params);
    }
    if (const HeroActions::AddPercentToHeroStat* percent = PercentAction(Action)) {
        return Localized(key, percent->Percent);
    }
    return Localized(key);
}

std::string TraitPresetEquip::Modificators::GetDescription(const std::string& key) const {
    return Params.empty() ? Localized(key) : LocalizedWith(key, Params);
}

std::string TraitPresetEquip::StatBonus::GetDescription(const std::string& key) const {
    // The number shown comes from the bonus itself, so the text follows a change of the bonus.
    return Bonus ? Localized(key, Bonus->Value()) : Localized(key);
}

int32_t TraitPresetEquip::StarsToIndex(float stars) {
    // Stars count from 1 and entries from 0: 2.9 stars truncate to 2 and give index 1. Anything
    // below 1 star gives a negative index, so the result must be clamped before it indexes
    // ByStars.
    return static_cast<int32_t>(std::trunc(stars)) - 1;
}

const TraitPresetEquip::IStarConfig* TraitPresetEquip::Entry(float stars) const {
    const Ref<IStarConfig>* entry = ClampedEntry(ByStars, StarsToIndex(stars));
    // Null covers both a missing entry and an entry left empty, so callers must test it. The
    // pointer is borrowed from ByStars and must not outlive that list's entry.
    return entry ? entry->Get() : nullptr;
}

Ref<TraitPreset::IStatBonus> TraitPresetEquip::GetStatBonus(float stars) const {
    const IStarConfig* entry = Entry(stars);
    return entry ? entry->GetStatBonus() : nullptr;
}

float TraitPresetEquip::GetBaseStatsBonus(float stars) const {
    const IStarConfig* entry = Entry(stars);
    return entry ? entry->GetBaseStat() : 0.0F;
}

const std::vector<Ref<IWeaponConfigModificator>>* TraitPresetEquip::GetModificators(float stars) const {
    const IStarConfig* entry = Entry(stars);
    return entry ? entry->GetModificators() : nullptr;
}

void TraitPresetEquip::Apply(Hero& hero, Unit*, float stars) const {
    // The pet is ignored, as star entries supply an action for the hero alone.
    if (const IStarConfig* entry = Entry(stars)) {
        ApplyToHero(entry->OnAddAction(), hero);
    }
}

std::string TraitPresetEquip::GetDescription(float stars) const {
    const IStarConfig* entry = Entry(stars);
    // Without an entry the description is still localised, just with no values, whereas
    // GetValueText gives an empty string.
    return entry ? entry->GetDescription(DescriptionKey()) : Localized(DescriptionKey());
}

std::string TraitPresetEquip::GetValueText(float stars) const {
    const IStarConfig* entry = Entry(stars);
    // The entry formats its same values into another text: ValueText takes the place of the
    // description key.
    return entry ? entry->GetDescription(ValueText) : std::string();
}

// The favourite weapon.

/// Applied while the favourite item arms the hero: the action is credited to the weapon that the item has just built.
void TraitPresetFavoriteWeapon::Apply(Hero& hero, Unit*, float) const {
    // The weapon context is read at the moment of the call, so it must already hold the favourite
    // weapon's config.
    if (Action) {
        Action->Apply(hero,
                      UnitActionContext{.Owner = Handle<Unit>(&hero), .WeaponConfig = WeaponContext::WeaponConfig});
    }
}

std::string TraitPresetFavoriteWeapon::GetDescription(float) const {
    return Params.empty() ? Localized(DescriptionKey()) : LocalizedWith(DescriptionKey(), Params);
}

// Heroes and pets.

void TraitPresetOwner::Apply(Hero& hero, Unit* pet, float) const {
    ApplyToHero(OnAddAction, hero);
    // The pet's action runs after the hero's, and has the pet as both target and owner. A hero
    // without a pet still gets its own action.
    if (OnAddPetAction && pet) {
        OnAddPetAction->Apply(*pet, UnitActionContext{.Owner = Handle<Unit>(pet)});
    }
}

std::string TraitPresetOwner::GetDescription(float) const {
    if (Params.empty()) {
        return Localized(DescriptionKey());
    }
    std::vector<std::string> values;
    for (const ParamData& param : Params) {
        // A value that cannot be found is added as an empty string, not dropped, so later values
        // keep their positions among the arguments.
        values.push_back(ParamText(param));
    }
    return LocalizedWith(DescriptionKey(), values);
}

std::string TraitPresetOwner::ParamText(const ParamData& param) const {
    switch (param.Type) {
    case Param::FromAddAction: {
        // The percent is looked up in the hero's action; the pet's action is not consulted.
        const HeroActions::AddPercentToHeroStat* percent = PercentAction(OnAddAction);
        return percent ? Format("{0}", percent->Percent) : std::string();
    }
    case Param::StringValue:
        return param.Value;
    case Param::FromStatBonus:
        return StatBonus ? Format("{0}", StatBonus->Value()) : std::string();
    }
    // Reached if Type holds a number outside the enumeration, as no case returns then.
    return {};
}

}
