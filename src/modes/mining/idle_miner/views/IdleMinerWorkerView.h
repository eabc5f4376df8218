#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
class SpriteRenderer;
}

namespace game {

class Text;

/// One idle-miner worker on the board: an animated figure with its level on it. Workers never walk; a worker that moves
/// is teleported to its new cell and turned towards the ore it works on. The side pose is drawn facing right and
/// mirrored, with a small shift, for work to the left.
class IdleMinerWorkerView final : public Component {
public:
    enum class WorkDirection { Idle = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    static constexpr const char* AnimIdle = "Idle";
    static constexpr const char* AnimWorkUp = "work up";
    static constexpr const char* AnimWorkDown = "work down";
    static constexpr const char* AnimWorkSide = "work right";

    int WorkerIndex = 0;
    Handle<engine::Animator> Animator;
    Handle<engine::SpriteRenderer> SpriteRenderer;
    float LeftFacingOffsetX = 0.5f;  ///< World units added to x while the figure faces left.
    Handle<game::Text> LevelText;

    bool IsWorking() const { return _isWorking; }
    bool IsLeftOffsetApplied() const { return _isLeftOffsetApplied; }
    int WorkerIndexValue() const { return WorkerIndex; }
    void SetWorkerIndexValue(int index) { WorkerIndex = index; }

    void Initialize(int workerIndex);
    void SetVisible(bool visible);
    void SetLevel(int level);
    void TeleportTo(Vector3 worldPosition);
    void SetState(WorkDirection direction);
    void PlayAnimation(const std::string& stateName);
    void FaceDirection(float x, float y);
    void ApplyLeftOffset();
    void RemoveLeftOffset();
    void ResetScale();
    void ResetLevelTextScale();
    void CompensateLevelTextScale();

private:
    void WhenStarted() override;

    bool _isWorking = false;
    bool _isLeftOffsetApplied = false;
    Vector3 _targetPosition;
};

}
