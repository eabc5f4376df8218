#pragma once

#include <vector>

namespace game {

class Hero;
class TurrholdConfig;
struct TurrholdEquipStep;
class TurrholdWeaponEntry;

/// Puts the weapons bought at equipment build points on the hero: a bought weapon takes the slot of the hero's weapon
/// of the same kind, and the bought weapons' damage per second turns into a flat attack bonus. The build-point
/// manager calls it for each purchase and whenever the hero is set up.
class TurrholdHeroEquipment final {
public:
    /// Replaces the hero's weapon of the step's kind; with traits and bonuses also applies those. Nothing without a
    /// hero, a step, its weapon or its item.
    static void ApplyEquipStep(Hero* hero, const TurrholdEquipStep* step, bool withTraitsAndBonuses);
    /// Removes the hero's first weapon of the entry's kind (melee or ranged) and adds the entry's weapon in its slot,
    /// or after the others when the hero has none of that kind.
    static void ReplaceWeaponByType(Hero& hero, const TurrholdWeaponEntry& entry, bool withTraits);
    /// Damage per second of the entry's weapon: its attack over its fire rate; 0 when no weapon can be made.
    static float GetWeaponDps(const TurrholdWeaponEntry* entry);
    /// Adds the summed damage per second of the bought weapons, scaled by the event's equipment, to the hero's attack.
    static void AddHeroAttack(Hero& hero, const TurrholdConfig& config, float dpsSum);
};

}
