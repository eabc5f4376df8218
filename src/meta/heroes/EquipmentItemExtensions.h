#pragma once

#include "engine/object/Handle.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>
#include <vector>

namespace game {

class EquipmentItem;
class HeroItem;
class HeroView;
class HeroWeaponsHolder;
class WeaponConfig;
class WeaponView;

/// Dresses a hero preview in menus and on result screens: the figure wears the hero's look, and the weapons holder
/// shows the views of the worn weapons in their skins. A preview fights nobody, so its weapons are views only,
/// without the battle weapons that need a unit.
class EquipmentItemExtensions final {
public:
    /// The view and the holder may each be none. With allEquiped every item counts as worn.
    static void ApplyTo(const std::vector<Ref<EquipmentItem>>& items, const HeroItem* heroItem, HeroView* view,
                        HeroWeaponsHolder* holder, int32_t maxWeaponsCount, bool allEquiped);
    /// Appends the view of the weapon to the holder, in the item's skin; none when the weapon has no view.
    static Handle<WeaponView> AddWeaponWithSkin(HeroWeaponsHolder& holder, const WeaponConfig& config,
                                                const EquipmentItem& item);
    /// The weapon that the item gives the hero, with the hero's favourite-weapon changes; none for gear that is no
    /// weapon.
    static Ref<WeaponConfig> BuildWeapon(EquipmentItem& item, const HeroItem* heroItem);
    /// The view that the weapon shows in battle; none for a kind without one.
    static Handle<WeaponView> ViewTemplate(const WeaponConfig& config);

private:
    static void DressView(const std::vector<Ref<EquipmentItem>>& items, const HeroItem* heroItem, HeroView& view,
                          bool allEquiped);
    static void ClearWeapons(HeroWeaponsHolder& holder);
    static void AddWeapons(const std::vector<Ref<EquipmentItem>>& items, const HeroItem* heroItem,
                           HeroWeaponsHolder& holder, int32_t maxWeaponsCount, bool allEquiped);
};

}
