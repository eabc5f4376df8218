#pragma once

namespace game {

/// Why a tool or an item collection is refused; None is success.
enum class NotAbleToApplyReason {
    None = 0,
    PlayingActions = 1,  ///< The animated field is still replaying.
    NotEnoughTool = 2,   ///< The tool's stock cannot pay one.
    CellIsNotExists = 3,
    CellIsLocked = 4,
    CellIsNotEmpty = 5,
    CellIsEmpty = 6,
    CellIsIndestructible = 7,
    CellHasNoItem = 8,
};

}
