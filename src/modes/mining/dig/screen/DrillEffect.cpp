/*
 * Drives a drill bit through three timed states: appear, move, disappear. Each frame adds the
 * elapsed time, switches state when the current one has run out, and then places the object for
 * the state it is now in. Initialize starts the sequence and must supply the times before the
 * first state is entered.
 */
#include "modes/mining/dig/screen/DrillEffect.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "modes/mining/dig/screen/LevelScrollerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/MiningEffect.h"

#include <algorithm>

namespace game {

DESCRIBE(DrillEffect, Component) {
    FIELD(Animator);
}

void DrillEffect::Initialize(Handle<MiningEffect> effect, Vector2Int endCellPosition, float moveTime, float appearTime,
                             float disappearTime) {
    _effect = effect;
    _endCellPosition = endCellPosition;
    _moveTime = moveTime;
    _appearTime = appearTime;
    _disappearTime = disappearTime;
    MoveToState(AnimationState::Appear);
}

// Restarts the clock, so time left over from the previous state is dropped and not carried into
// the next.
void DrillEffect::MoveToState(AnimationState state) {
    _elapsedTime = 0.0f;
    _currentState = state;
    switch (state) {
    case AnimationState::Appear:
        _animationTime = _appearTime;
        Animator->Play(_appearAnimationId);
        break;
    case AnimationState::Move:
        _animationTime = _moveTime;
        Animator->Play(_moveAnimationId);
        // A bit with no distance to cover skips straight on. The nested call has then set the
        // state and its length, so nothing may overwrite them after it.
        if (_moveTime <= 0.0f) {
            MoveToState(AnimationState::Disappear);
        }
        break;
    case AnimationState::Disappear:
        _animationTime = _disappearTime;
        break;
    }
}

void DrillEffect::EachFrame() {
    _elapsedTime += engine::Time::Delta();
    CheckCurrentState();
    // Destruction is deferred, so the flag keeps a finished bit from being placed again in the
    // same frame.
    if (!_destroyed) {
        UpdateCurrentState();
    }
}

void DrillEffect::CheckCurrentState() {
    if (_elapsedTime < _animationTime) {
        return;
    }
    switch (_currentState) {
    case AnimationState::Appear:
        MoveToState(AnimationState::Move);
        break;
    case AnimationState::Move:
        MoveToState(AnimationState::Disappear);
        break;
    case AnimationState::Disappear:
        _destroyed = true;
        engine::Destroy(&GetSceneObject());
        break;
    }
}

void DrillEffect::UpdateCurrentState() {
    if (!_effect || !_effect->Dependencies()) {
        return;
    }
    const LevelScrollerUI& scroller = *_effect->Dependencies()->LevelScrollerUI;
    // Both ends are looked up anew each frame because scrolling moves the cells under the bit.
    const Vector3 start = scroller.GetCellUIWorldPosition(_effect->CellPosition());
    const Vector3 end = scroller.GetCellUIWorldPosition(_endCellPosition);
    switch (_currentState) {
    case AnimationState::Appear:
        GetTransform().SetPosition(start);
        break;
    case AnimationState::Move: {
        // With a move time of 0.4 and 0.1 elapsed, the bit is a quarter of the way along. The
        // clamp keeps it from passing its end.
        const float progress = _animationTime > 0.0f ? std::clamp(_elapsedTime / _animationTime, 0.0f, 1.0f) : 1.0f;
        GetTransform().SetPosition(start + (end - start) * progress);
        break;
    }
    case AnimationState::Disappear:
        GetTransform().SetPosition(end);
        break;
    }
}

}
