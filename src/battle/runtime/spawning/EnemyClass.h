#pragma once

namespace game {

/// The rank of an enemy kind. Neutral creatures are not enemies.
enum class EnemyClass {
    NotAnEnemy = -2,  ///< Only given by a UnitConfigRef that is empty or names another kind of unit.
    Neutral = -1,
    Basic = 0,
    Elite = 1,
    Boss = 2,
};

}
