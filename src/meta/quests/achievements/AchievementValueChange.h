#pragma once

namespace game {

/// How an achievement type's change c, reported n times, is applied to a value.
enum class AchievementValueChange {
    Add = 0,         ///< Value + c x n.
    Set = 1,         ///< c; the count is ignored.
    Max = 2,         ///< The larger of Value and c; the count is ignored.
    AddOrReset = 3,  ///< 0 when c is negative, else Value + c x n.
};

}
