#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

class IWeaponBonusAction;
class TurrholdWeaponEntry;

/// One purchase of an equipment build point: a weapon, its price in event coins, and the bonuses that come with it.
struct TurrholdEquipStep {
    Ref<TurrholdWeaponEntry> Weapon;
    std::int32_t Cost = 0;                         ///< Event coins.
    std::vector<Ref<IWeaponBonusAction>> Bonuses;  ///< Weapon bonus actions applied to the hero with the weapon.

    /// The icon of the weapon's equipment item; none without a weapon or an item.
    Ref<engine::Sprite> Icon() const;
};

}
