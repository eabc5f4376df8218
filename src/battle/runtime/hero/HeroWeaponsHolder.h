#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class Unit;
class Weapon;
class WeaponConfig;

/// Owns a hero's weapons and places them around it.
class HeroWeaponsHolder final : public Component {
public:
    std::vector<Handle<Transform>> Points;  ///< The slots; the last serves all further weapons.
    std::vector<Ref<Weapon>> Weapons;
    std::vector<Vector3> WeaponPositions;  ///< Local, one for each weapon.
    Handle<Transform> SyncTransform;       ///< The part of the view whose height lifts the weapons.

    /// An index of -1 appends.
    Ref<Weapon> Add(WeaponConfig& config, Unit& unit, int index, float scaleMultiplayer, bool handsWeapon);
    /// The first of that kind; none when it holds none.
    Ref<Weapon> Remove(WeaponConfig& config);
    /// The same weapon, left in place.
    Ref<Weapon> Find(const WeaponConfig& config) const;
    void UpdateWeaponPositions();
    void UpdateFireDesync(const WeaponConfig& config);
    /// The origin when there are no slots.
    Vector2 GetWeaponPosition(int index) const;

private:
    void EachFrame() override;
};

}
