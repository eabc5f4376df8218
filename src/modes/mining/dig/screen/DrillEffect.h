#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

class MiningEffect;

/// A drill bit: it appears at its start cell, runs along the row to its end cell and disappears, following the
/// cells as the grid scrolls.
class DrillEffect final : public Component {
public:
    enum class AnimationState { Appear = 0, Move = 1, Disappear = 2 };

    Handle<engine::Animator> Animator;

    void Initialize(Handle<MiningEffect> effect, Vector2Int endCellPosition, float moveTime, float appearTime,
                    float disappearTime);
    void MoveToState(AnimationState state);
    const engine::AnimatorId& AppearAnimationId() const { return _appearAnimationId; }
    const engine::AnimatorId& MoveAnimationId() const { return _moveAnimationId; }
    Vector2Int EndCellPosition() const { return _endCellPosition; }
    /// The length of the current state, and the time spent in it.
    float AnimationTime() const { return _animationTime; }
    float ElapsedTime() const { return _elapsedTime; }
    AnimationState CurrentState() const { return _currentState; }

private:
    engine::AnimatorId _appearAnimationId{"Appear"};
    engine::AnimatorId _moveAnimationId{"Idle"};
    Handle<MiningEffect> _effect;
    Vector2Int _endCellPosition;
    float _moveTime = 0.0f;
    float _appearTime = 0.0f;
    float _disappearTime = 0.0f;
    float _animationTime = 0.0f;
    float _elapsedTime = 0.0f;
    AnimationState _currentState = AnimationState::Appear;
    bool _destroyed = false;  ///< The bit ended; it goes at the end of the frame.

    void EachFrame() override;
    void CheckCurrentState();
    void UpdateCurrentState();
};

}
