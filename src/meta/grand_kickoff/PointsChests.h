#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;
class Transform;

}

namespace game {

class ChestIndicator;
class ProgressBar;
class Text;

/// The Grand Kickoff points bar: how many points the player has and a chest at each milestone, the last one at the
/// bar's end and the others placed along it by their points.
class PointsChests final : public Component {
public:
    Handle<ProgressBar> Progress;
    Handle<game::Text> CurrentPointsText;
    Handle<engine::RectTransform> ZeroChestPosition;
    Handle<ChestIndicator> FinalChest;
    Handle<engine::Transform> CommonChestsContainer;
    bool SkipSetPositionForExistedChests = false;
    bool ProgressSplitByMilestones = false;
    std::vector<Handle<ChestIndicator>> CommonChests;
    Callback OnRefresh;

    void Init(Callback onRefresh);
    void SetTo(int32_t points);
    /// 0..1: a share of the last milestone, or an equal share of the bar for each milestone.
    static float GetProgressValue(const std::vector<int32_t>& milestones, int32_t points, bool split);
    void SetupChests(int32_t points);
};

}
