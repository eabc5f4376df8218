/*
 * Keeps a hero's weapons in order and sets their views around it. Weapons and WeaponPositions run
 * in parallel, so whatever inserts into or erases from one must do the same to the other at the
 * same index. Adding or removing a weapon recomputes the resting positions and the fire desync
 * group of its config. Each frame the views are then set to those positions plus a lift that
 * follows the height of SyncTransform.
 */
#include "battle/runtime/hero/HeroWeaponsHolder.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "battle/units/weapons/WeaponView.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace game {

namespace {

/// How far the weapons rise when the view grows to twice its height.
constexpr float LiftPerScale = 2.3f;

}

DESCRIBE(HeroWeaponsHolder, Component) {
    FIELD(Points);
}

Ref<Weapon> HeroWeaponsHolder::Add(WeaponConfig& config, Unit& unit, int index, float scaleMultiplayer,
                                   bool handsWeapon) {
    // With two weapons held, -1 to 2 are accepted and 3 throws. The check comes before the weapon
    // is created, so a wrong index changes nothing.
    if (index < -1 || index > CollectionExtensions::Count(Weapons)) {
        Throw("There is no weapon slot " + std::to_string(index));
    }
    const Ref<Weapon> weapon = config.CreateWeapon(GetTransform(), unit, handsWeapon);
    const int place = index == -1 ? CollectionExtensions::Count(Weapons) : index;
    Weapons.insert(Weapons.begin() + place, weapon);
    // A placeholder that keeps the two lists equally long; the next call fills it in.
    WeaponPositions.insert(WeaponPositions.begin() + place, Vector3{});
    UpdateWeaponPositions();
    UpdateFireDesync(config);

    // The weapon is already in both lists and placed, so an action that looks through the weapons
    // finds it.
    if (config.OnAddAction) {
        config.OnAddAction->Apply(unit, {unit});
    }
    if (weapon->View) {
        for (const Handle<Transform>& part : weapon->View->ScaleInBattle) {
            // Multiplies the scale the part already has: 1.5 with a multiplier of 0.8 becomes 1.2.
            part->SetLocalScale(part->LocalScale() * scaleMultiplayer);
        }
    }
    return weapon;
}

Ref<Weapon> HeroWeaponsHolder::Remove(WeaponConfig& config) {
    const Ref<Weapon> weapon = Find(config);
    if (weapon) {
        // Both lists shrink first, as the weapon's remove action may add or remove others.
        const auto index = std::find(Weapons.begin(), Weapons.end(), weapon) - Weapons.begin();
        Weapons.erase(Weapons.begin() + index);
        WeaponPositions.erase(WeaponPositions.begin() + index);
        weapon->OnRemoved();
    }
    UpdateWeaponPositions();
    UpdateFireDesync(config);
    return weapon;
}

Ref<Weapon> HeroWeaponsHolder::Find(const WeaponConfig& config) const {
    for (const Ref<Weapon>& weapon : Weapons) {
        // Compares addresses, so an equal copy of the config does not match.
        if (weapon->Config == &config) {
            return weapon;
        }
    }
    return {};
}

void HeroWeaponsHolder::UpdateWeaponPositions() {
    int slot = 0;
    for (size_t i = 0; i < Weapons.size(); ++i) {
        const Weapon& weapon = *Weapons[i];
        const WeaponConfig& config = *weapon.Config;
        // A weapon with a custom position uses up no slot: if the second of three has one, the
        // first and third take slots 0 and 1.
        const Vector2 position = config.UseCustomPosition ? config.CustomPosition : GetWeaponPosition(slot++);
        WeaponPositions[i] = Vector3(position, 0.0f);
        if (weapon.View) {
            weapon.View->GetTransform().SetLocalPosition(WeaponPositions[i]);
        }
    }
}

void HeroWeaponsHolder::UpdateFireDesync(const WeaponConfig& config) {
    std::vector<Ref<Weapon>> alike = Weapons;
    std::erase_if(alike, [&](const Ref<Weapon>& weapon) { return weapon->Config != &config; });
    if (config.FireDesync <= 0.0f || alike.empty()) {
        return;
    }
    const auto isGrouped = [](const Ref<Weapon>& weapon) { return static_cast<bool>(weapon->FireDesyncGroup); };
    // Reuses the group that a weapon of this config already has, so a third weapon joins the first
    // two and the count becomes 3. A new group is made only when none of them has one.
    const auto grouped = std::find_if(alike.begin(), alike.end(), isGrouped);
    const auto group = grouped == alike.end() ? New<WeaponFireDesyncGroup>() : (*grouped)->FireDesyncGroup;
    group->WeaponsCount = CollectionExtensions::Count(alike);
    for (const Ref<Weapon>& weapon : alike) {
        weapon->FireDesyncGroup = group;
    }
}

Vector2 HeroWeaponsHolder::GetWeaponPosition(int index) const {
    const Handle<Transform> point = CollectionExtensions::GetClamp(Points, index);
    return point ? point->LocalPosition().XY() : Vector2::Zero;
}

void HeroWeaponsHolder::EachFrame() {
    if (!SyncTransform) {
        return;
    }
    // A view scaled to 1.2 lifts the weapons by 0.46, and one at scale 1 not at all. The lift is
    // added to the stored positions and not to the views' current ones, so it does not pile up
    // from frame to frame.
    const Vector3 lift = {0.0f, (SyncTransform->LocalScale().Y - 1.0f) * LiftPerScale, 0.0f};
    for (size_t i = 0; i < Weapons.size(); ++i) {
        if (const Handle<WeaponView> view = Weapons[i]->View) {
            view->GetTransform().SetLocalPosition(WeaponPositions[i] + lift);
        }
    }
}

}
