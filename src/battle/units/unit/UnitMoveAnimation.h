#pragma once

#include "battle/units/ITickable.h"
#include "core/components/display/IPauseableAnimation.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

/// A loop of scales, from 1 to ToSize and back.
class UnitMoveAnimationConfig final : public Asset {
public:
    int Frames = 0;
    Vector3 ToSize = {1.0f, 1.0f, 1.0f};
    float FrameTime = 0.0f;            ///< Seconds a frame.
    std::vector<Vector3> ScaleFrames;  ///< Worked out by Recalculate.

    void Recalculate();
    void AfterRead() { Recalculate(); }
    void CheckContent() const;
};

/// Squashes and stretches its object, frame by frame.
class UnitMoveAnimation final : public Component, public ITickable, public IPauseableAnimation {
public:
    Ref<UnitMoveAnimationConfig> Config;
    bool IsPaused = false;

    /// Stands still on a configuration without frames or without a frame time.
    void Tick(float time) override;
    void Pause() override { IsPaused = true; }
    void Resume() override { IsPaused = false; }

private:
    float _timePassed = 0.0f;
    size_t _frame = 0;
};

}
