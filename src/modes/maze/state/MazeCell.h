#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/Json.h"

#include <cstdint>

namespace game {

/// A cell of a maze arena's grid as the saved maze model writes it: {"x": 3, "y": -2}.
struct MazeCell {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    MazeCell() = default;
    MazeCell(Vector2Int cell) : X(cell.X), Y(cell.Y) {}
    operator Vector2Int() const { return {X, Y}; }

    void ReadJson(const engine::Json& json);
    engine::Json WriteJson() const;
};

}
