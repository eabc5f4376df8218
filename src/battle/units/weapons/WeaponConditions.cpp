/*
 * Answers yes or no questions about a weapon, which content combines into trees through All and
 * Any. Some conditions look at the weapon itself, while others compare it with WeaponContext or
 * read only that, so their answer depends on what the context holds at the time of the call. The
 * two rarity conditions share the comparison in Holds and differ in where the left value comes
 * from.
 */
#include "battle/units/weapons/WeaponConditions.h"

#include "battle/behaviours/vocabulary/ContentShorthands.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponContext.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// An entry that is left empty counts as met.
auto IsMetBy(Weapon& weapon) {
    // The weapon is captured by reference, so the predicate must not outlive the call that it is
    // made for.
    return [&weapon](const Ref<IWeaponCondition>& condition) { return !condition || condition->IsMet(weapon); };
}

}

DESCRIBE(IWeaponCondition) {
    type.Shorthand(
        [](const Json& value) { return ContentShorthands::Expand(value, "WeaponConditions", "All", "Conditions"); });
}

DESCRIBE(WeaponConditions::All, IWeaponCondition) {
    FIELD(Conditions);
}

bool WeaponConditions::All::IsMet(Weapon& weapon) {
    return std::ranges::all_of(Conditions, IsMetBy(weapon));
}

DESCRIBE(WeaponConditions::Any, IWeaponCondition) {
    FIELD(Conditions);
}

bool WeaponConditions::Any::IsMet(Weapon& weapon) {
    // any_of is false for an empty list, hence the separate test. An empty entry still counts as
    // met, so a list with one empty and one failing entry passes.
    return Conditions.empty() || std::ranges::any_of(Conditions, IsMetBy(weapon));
}

DESCRIBE(WeaponConditions::IsOwner, IWeaponCondition) {}

bool WeaponConditions::IsOwner::IsMet(Weapon& weapon) {
    return weapon.Config == WeaponContext::WeaponConfig;
}

DESCRIBE(WeaponConditions::IsHeroWeapon, IWeaponCondition) {}

bool WeaponConditions::IsHeroWeapon::IsMet(Weapon& weapon) {
    // The unit is checked first, since a weapon without one would otherwise match a battle without
    // a hero.
    return weapon.Unit && Battle::Active && weapon.Unit == Battle::Active->Hero;
}

DESCRIBE(WeaponConditions::IsWeaponFromEquipmentContext, IWeaponCondition) {}

bool WeaponConditions::IsWeaponFromEquipmentContext::IsMet(Weapon& weapon) {
    // Compares addresses, so another weapon of the same config does not pass.
    return WeaponContext::Weapon == &weapon;
}

DESCRIBE_ENUM(WeaponConditions::RarityComparison::OperationTypeEnum, Equals, NotEquals, Less, LessOrEquals, Greater,
              GreaterOrEquals);

DESCRIBE(WeaponConditions::RarityComparison, IWeaponCondition) {
    FIELD(Operator);
    FIELD(Rarity);
}

bool WeaponConditions::RarityComparison::Holds(game::Rarity value) const {
    switch (Operator) {
    case OperationTypeEnum::Equals:
        return value == Rarity;
    case OperationTypeEnum::NotEquals:
        return value != Rarity;
    case OperationTypeEnum::Less:
        return value < Rarity;
    case OperationTypeEnum::LessOrEquals:
        return value <= Rarity;
    case OperationTypeEnum::Greater:
        return value > Rarity;
    case OperationTypeEnum::GreaterOrEquals:
        return value >= Rarity;
    }
    // Each case returns, so this is reached only when Operator holds a number outside the enum.
    Throw("The operator of a rarity comparison is out of range");
}

DESCRIBE(WeaponConditions::IsStarsRarity, WeaponConditions::RarityComparison) {}

bool WeaponConditions::IsStarsRarity::IsMet(Weapon&) {
    // The weapon passed in is ignored; the stars come from the context, which a reset puts at
    // Common.
    return Holds(WeaponContext::WeaponStars);
}

DESCRIBE(WeaponConditions::IsWeaponRarity, WeaponConditions::RarityComparison) {}

bool WeaponConditions::IsWeaponRarity::IsMet(Weapon& weapon) {
    // The weapon must have a config here, as it must for the damage type below.
    return Holds(weapon.Config->WeaponRarity);
}

DESCRIBE(WeaponConditions::IsDamageType, IWeaponCondition) {
    FIELD(DamageType);
}

bool WeaponConditions::IsDamageType::IsMet(Weapon& weapon) {
    return weapon.Config->DamageType == DamageType;
}

}
