#pragma once

#include "engine/math/Vector2.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace game {

/// A uniform grid of square cells that sorts items by 2D position, for neighbour queries over crowds.
///
/// Items are copied in, so hold objects by Ref. Cell lists are kept and reused: once warm, Clear and Insert allocate
/// nothing. A query returns whole cells and tests no distance; the caller filters.
template <class T>
class SpatialHash {
public:
    float CellSize = 1.0f;                        ///< The side of a cell, in world units.
    float InvCellSize = 1.0f;                     ///< 1 / CellSize.
    std::unordered_map<std::int64_t, int> Cells;  ///< Cell key to the index of its list in Lists.
    std::vector<int> ActiveLists;                 ///< The lists in use since the last Clear.
    std::vector<int> Pool;                        ///< Emptied lists kept for reuse.
    std::vector<std::vector<T>> Lists;            ///< Every cell list ever made.

    explicit SpatialHash(float cellSize) : CellSize(cellSize), InvCellSize(1.0f / cellSize) {}

    /// Empties every cell; the lists go back to the pool.
    void Clear() {
        for (int list : ActiveLists) {
            Lists[list].clear();
            Pool.push_back(list);
        }
        ActiveLists.clear();
        Cells.clear();
    }

    void Insert(const T& item, Vector2 position) { Lists[CellOf(Hash(position))].push_back(item); }

    /// Appends, in insertion order, the items of every cell that the square around centre touches, cells by
    /// ascending x and then ascending y. Results are not cleared first.
    void Query(Vector2 centre, float radius, std::vector<T>& results) const {
        const std::int32_t minX = Cell(centre.X - radius);
        const std::int32_t maxX = Cell(centre.X + radius);
        const std::int32_t minY = Cell(centre.Y - radius);
        const std::int32_t maxY = Cell(centre.Y + radius);
        for (std::int32_t x = minX; x <= maxX; x++) {
            for (std::int32_t y = minY; y <= maxY; y++) {
                AppendCell(PackKey(x, y), results);
            }
        }
    }

    /// The key of the cell that holds the position.
    std::int64_t Hash(Vector2 position) const { return PackKey(Cell(position.X), Cell(position.Y)); }

    /// cx in the high 32 bits, cy as an unsigned value in the low ones.
    static std::int64_t PackKey(std::int32_t cx, std::int32_t cy) {
        const std::uint64_t high = static_cast<std::uint64_t>(static_cast<std::uint32_t>(cx)) << 32;
        return static_cast<std::int64_t>(high | static_cast<std::uint32_t>(cy));
    }

private:
    std::int32_t Cell(float coordinate) const {
        return static_cast<std::int32_t>(std::floor(coordinate * InvCellSize));
    }

    /// The index of the cell's list; a new cell takes one from the pool, or a new one when the pool is empty.
    int CellOf(std::int64_t key) {
        auto found = Cells.find(key);
        if (found != Cells.end()) {
            return found->second;
        }
        const int list = TakeList();
        Cells.emplace(key, list);
        ActiveLists.push_back(list);
        return list;
    }

    int TakeList() {
        if (Pool.empty()) {
            Lists.emplace_back();
            return static_cast<int>(Lists.size()) - 1;
        }
        const int list = Pool.back();
        Pool.pop_back();
        return list;
    }

    void AppendCell(std::int64_t key, std::vector<T>& results) const {
        auto found = Cells.find(key);
        if (found != Cells.end()) {
            const std::vector<T>& list = Lists[found->second];
            results.insert(results.end(), list.begin(), list.end());
        }
    }
};

}
