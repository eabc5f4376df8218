#pragma once

namespace game {

/// What fills a cell of the dig-down field; the numbers are also the drawing order of the tiles.
enum class MiningCellType { Empty = 0, Sand = 1, Stone = 2, Indestructible = 3 };

}
