#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace game {

class EquipmentItemConfig;
class Hero;
class TraitPreset;
class Weapon;
class WeaponConfig;

/// A weapon of the tower-defence event: the weapon archetype of an equipment item at a rank, with the event's own
/// damage and, when given, its own fire rate. The traits of the item apply only where they are marked for the event.
class TurrholdWeaponEntry final : public virtual Object {
public:
    Ref<EquipmentItemConfig> Equipment;
    std::int32_t Rank = 0;   ///< Picks the archetype, and the rarity and stars of the traits.
    float Attack = 10.0f;    ///< The weapon's damage.
    float Firerate = -1.0f;  ///< Negative: the archetype's own fire rate.

    /// A copy of the archetype with this entry's damage and fire rate, handed to the running scene, which destroys
    /// it; none without an item or an archetype at the rank.
    Ref<WeaponConfig> CreateWeaponConfig() const;
    /// Adds the weapon to the hero at the index (-1 appends), without traits; none when no weapon can be made.
    Ref<Weapon> ApplyWeaponOnly(Hero& hero, int insertIndex) const;
    /// The weapon and then the item's traits that apply in the event.
    Ref<Weapon> ApplyToHero(Hero& hero, int insertIndex) const;
    /// Applies to the hero the item's traits that are marked for the event, at the rank's stars.
    void ApplyTraits(Hero& hero, Weapon& weapon) const;
    /// Only traits marked for the event apply to its weapons.
    static bool IsTraitAllowed(const TraitPreset& trait);
    /// The same copy, not handed to the scene: for reading its values and letting it go.
    Ref<WeaponConfig> BuildWeaponConfig() const;
};

}
