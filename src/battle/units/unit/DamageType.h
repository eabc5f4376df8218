#pragma once

namespace game {

/// The kind of a hit, by which bonuses and statistics tell hits apart.
enum class DamageType { None, Ranged, Melee, Elemental, Count };

}
