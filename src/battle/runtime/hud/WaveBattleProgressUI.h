#pragma once

#include "battle/runtime/hud/WaveBattleProgressPointUI.h"
#include "core/pools/BehavioursPoolList.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Slider;
}

namespace game {

class Arena;

/// The archer's track of waves. One that is wider than its container scrolls while the progress crosses the middle.
class WaveBattleProgressUI final : public Component {
public:
    Handle<RectTransform> Container;
    Handle<RectTransform> InnerContainer;  ///< What scrolls.
    Handle<RectTransform> ProgressContainer;
    Handle<RectTransform> PointsContainer;
    Handle<Slider> Progress;
    float MinSpacing = 0.0f;  ///< Between two points.
    float FillOffset = 0.0f;  ///< How far the bar's end reaches under a point, from that point's left edge.
    BehavioursPoolList<WaveBattleProgressPointUI> PointUis;
    float ContainerWidth = 0.0f;
    float PointWidth = 0.0f;
    bool Initialized = false;
    float MinScroll = 0.0f;
    float MaxScroll = 0.0f;
    float StartMoveProgressValue = 0.0f;
    float EndMoveProgressValue = 0.0f;
    float CurrentSpeed = 0.0f;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void Initialize(const Arena& arena);
    void UpdateProgress(const Arena& arena);
};

}
