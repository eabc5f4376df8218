#pragma once

namespace game {

/// The slot kind of an equipment item. None stands for a thing that is no equipment.
enum class EquipmentClass { None = -1, MeleeWeapon, Helmet, Chest, Gloves, Boots, RangedWeapon };

}
