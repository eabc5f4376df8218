/*
 * Gives an owned pet its display data and brings it into battle. Nearly everything is derived from
 * the kind that GetConfig finds, and each getter falls back to a plain value when there is none.
 * ApplyToHero spawns the unit near the hero, then runs the traits, stores the attack value for the
 * battle and finally runs the kind's own action.
 */
#include "meta/pets/PetItem.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/values/FloatValue.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/heroes/PetConfig.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

// The kind itself is not among the fields: it is found again through Name after loading.
DESCRIBE(PetItem) {
    FIELD(Name);
    FIELD(Nick).Optional();
    FIELD(Level);
    FIELD(Copy);
}

namespace {

// Publishes the attack as a battle variable under the configured name; an empty name turns this
// off.
void StorePetAttack(Battle& battle, const PetsConfig& pets, float attack) {
    if (pets.PetDamageBattleVariable.empty()) {
        return;
    }
    const Ref<FloatValue> cell = New<FloatValue>();
    cell->SetValue(attack);
    battle.AddOrSet<FloatValue>(cell, pets.PetDamageBattleVariable);
}

}

PetItem::PetItem(Ref<PetConfig> config, int32_t copy) : Copy(copy) {
    SetConfig(std::move(config));
}

// Returns the cached kind once resolved, and otherwise looks it up in the configured pets. The
// result is null while the pets' configuration is unavailable, so callers must check it.
Ref<PetConfig> PetItem::GetConfig() const {
    if (IsResolved()) {
        return CachedConfig();
    }
    const Ref<PetsConfig>& pets = PetConfig::Config();
    return pets ? ResolveConfig(pets->Pets) : nullptr;
}

std::string PetItem::DisplayName() const {
    if (!Nick.empty()) {
        return Nick;
    }
    const Ref<PetConfig> config = GetConfig();
    return config ? config->Caption() : Name;
}

Ref<Sprite> PetItem::IconUI() const {
    const Ref<PetConfig> config = GetConfig();
    return config ? config->Icon : nullptr;
}

Ref<Sprite> PetItem::IconBackUI() const {
    return RewardVisuals::RarityBackground(RarityUI());
}

game::Rarity PetItem::RarityUI() const {
    const Ref<PetConfig> config = GetConfig();
    return config ? config->Rarity : game::Rarity::None;
}

// Unlike DisplayName, this ignores the nick.
std::string PetItem::CaptionUI() const {
    const Ref<PetConfig> config = GetConfig();
    return config ? config->Caption() : Name;
}

std::string PetItem::DescriptionUI() const {
    const Ref<PetConfig> config = GetConfig();
    return config ? config->Description() : std::string();
}

std::string PetItem::AmountUI() const {
    return Localized("common.level_short", Level);
}

std::vector<Trait> PetItem::GetTraits() const {
    const Ref<PetConfig> config = GetConfig();
    return config ? config->GetTraits(Level) : std::vector<Trait>();
}

std::vector<std::string> PetItem::GetTags() const {
    const Ref<PetConfig> config = GetConfig();
    if (!config) {
        return {};
    }
    // The set makes the returned tags unique and sorted.
    const std::set<std::string> tags = config->GetTags(Level);
    return {tags.begin(), tags.end()};
}

Ref<Unit> PetItem::ApplyToHero(Hero& hero) const {
    const Ref<Battle>& battle = Battle::Active;
    const Ref<PetConfig> config = GetConfig();
    const Ref<PetsConfig>& pets = PetConfig::Config();
    // All of these are checked before anything is spawned, so a null result here leaves the battle
    // unchanged.
    if (!battle || !battle->IsRealBattle() || !config || !pets || !hero.Transform) {
        return nullptr;
    }
    const Ref<UnitConfig> unitConfig = config->Unit.Get();
    if (!unitConfig) {
        return nullptr;
    }
    const float angle = engine::Random::Range(0.0f, 360.0f);
    // Only the direction is random: with SpawnDistanceFromHero at 2, the pet appears 2 units from
    // the hero at any angle.
    const Vector2 offset = (Vector2::Left * pets->SpawnDistanceFromHero).Rotated(angle);
    Ref<Unit> pet = battle->CreateUnit(*unitConfig, hero.Transform->Position + offset);
    if (!pet) {
        return nullptr;
    }
    // The traits receive both the hero and the new unit, so they can run only after the unit
    // exists.
    for (const Trait& trait : config->GetTraits(Level)) {
        trait.Apply(hero, pet.Get());
    }
    // This is the kind's Attack as configured; the pet's level does not enter into it.
    StorePetAttack(*battle, *pets, config->Attack);
    if (config->UnitAction) {
        // The pet is both the target of the action and its owner.
        config->UnitAction->Apply(*pet, UnitActionContext{.Owner = Handle<Unit>(pet)});
    }
    return pet;
}

}
