#pragma once

#include "battle/runtime/core/Rarity.h"
#include "battle/units/unit/DamageType.h"
#include "battle/units/weapons/IWeaponCondition.h"

namespace game::WeaponConditions {

/// Met when every condition is. In content: a list.
class All final : public IWeaponCondition {
public:
    std::vector<Ref<IWeaponCondition>> Conditions;

    bool IsMet(Weapon& weapon) override;
};

/// Met when one of the conditions is, or there are none.
class Any final : public IWeaponCondition {
public:
    std::vector<Ref<IWeaponCondition>> Conditions;

    bool IsMet(Weapon& weapon) override;
};

/// The weapon is of the kind that the meta-game is building.
class IsOwner final : public IWeaponCondition {
public:
    bool IsMet(Weapon& weapon) override;
};

/// The player's hero holds the weapon.
class IsHeroWeapon final : public IWeaponCondition {
public:
    bool IsMet(Weapon& weapon) override;
};

/// It is the very weapon that the meta-game is equipping.
class IsWeaponFromEquipmentContext final : public IWeaponCondition {
public:
    bool IsMet(Weapon& weapon) override;
};

/// Compares a rarity, on the left, with a configured one.
class RarityComparison : public IWeaponCondition {
public:
    enum class OperationTypeEnum { Equals, NotEquals, Less, LessOrEquals, Greater, GreaterOrEquals };

    OperationTypeEnum Operator = OperationTypeEnum::Equals;
    game::Rarity Rarity = game::Rarity::Common;

protected:
    bool Holds(game::Rarity value) const;
};

/// Tests the stars of the item that the meta-game is equipping.
class IsStarsRarity final : public RarityComparison {
public:
    bool IsMet(Weapon& weapon) override;
};

/// Tests the weapon's own rarity.
class IsWeaponRarity final : public RarityComparison {
public:
    bool IsMet(Weapon& weapon) override;
};

/// The weapon deals this kind of damage.
class IsDamageType final : public IWeaponCondition {
public:
    game::DamageType DamageType = game::DamageType::None;

    bool IsMet(Weapon& weapon) override;
};

}
