#pragma once

#include "modes/mining/dig/MiningField.h"

#include <map>
#include <set>
#include <vector>

namespace game {

/// The estimate of destroying some cells: what would go (dynamite boxes set off more), what would open, how far the
/// level would move, which rewards would be collected and which would scroll away uncollected.
struct MiningField::DestroyingCellConsequences {
    std::set<Vector2Int> DestroyedCells;
    std::set<Vector2Int> UnlockedCells;
    std::set<Vector2Int> CollectedRewards;
    std::set<Vector2Int> LostRewards;
    std::int32_t NewTargetLevel = 0;
};

/// Estimates over a field as it stands, for one planning step: it reads cells only and never changes them. Rows
/// above the window's top row are out of play; rewards above the highest rewards row are never counted as lost.
class MiningField::DestroyingConsequences {
public:
    DestroyingConsequences(MiningField& field, std::int32_t highestRewardsRow);

    /// Cached after the first request.
    const DestroyingCellConsequences& GetDestroyConsequences(std::int32_t x, std::int32_t y);
    const DestroyingCellConsequences& GetDestroyConsequences(Vector2Int position);
    /// Not cached.
    DestroyingCellConsequences GetDestroyConsequencesForMultiple(const std::vector<Vector2Int>& starts);

private:
    MiningField& _field;
    std::int32_t _highestRewardsRow = 0;
    std::map<Vector2Int, DestroyingCellConsequences> _cells;

    std::int32_t TopRow() const;
    void CalcDestroyedCells(Vector2Int start, DestroyingCellConsequences& estimate);
    void CalcUnlockedCells(DestroyingCellConsequences& estimate);
    void CalcNewTargetLevel(DestroyingCellConsequences& estimate) const;
    void CalcLostRewards(DestroyingCellConsequences& estimate);
};

}
