#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// Puts its children at authored local positions, starting over when there are more children than positions.
class PositionsLayout final : public Component {
public:
    bool DisableOnTransformChildrenChangedUpdatePosition = false;
    std::vector<Vector3> Positions;
    Vector3 RewardPosition;  ///< A further place, for screens to read.

    int PositionsCount() const { return static_cast<int>(Positions.size()); }
    /// Zero when there are no positions; the first for a negative index.
    Vector3 GetPosition(int index) const;
    void UpdatePositions();
    /// Highest first.
    void OrderPositionsByY();
    /// Takes the positions from where the children are.
    void SyncPositions();

private:
    void WhenEnabled() override;
    void WhenChildrenChanged() override;
};

}
