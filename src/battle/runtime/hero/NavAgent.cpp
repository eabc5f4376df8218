/*
 * Moves a transform along a list of points, one step a frame. MoveByPath is the routine that
 * drives it: it sets the path, calls UpdatePosition until the path is gone, and then runs the
 * callback that StopMove may have left. An active path and an index of 0 or more go together;
 * DropPath clears both.
 */
#include "battle/runtime/hero/NavAgent.h"

#include "core/extensions/CollectionExtensions.h"

#include <utility>

namespace game {

std::optional<Vector3> NavAgent::GetLocalDestination(int offset) const {
    const int index = _currentMoveIndex + offset;
    if (!_activePath || !CollectionExtensions::DoesIndexExist(*_activePath, index)) {
        return {};
    }
    return Vector3((*_activePath)[index], 0.0f);
}

bool NavAgent::SetPath(std::vector<Vector2> path) {
    // A path must be dropped before another can be set, as MoveByPath does.
    if (_activePath) {
        return false;
    }
    _activePath = std::move(path);
    _currentMoveIndex = 0;
    return true;
}

void NavAgent::StopMove(Callback onStopped) {
    if (_activePath) {
        DropPath();
        _onStopMove = std::move(onStopped);
    } else if (onStopped) {
        onStopped();
    }
}

Routine NavAgent::MoveByPath(std::vector<Vector2> path, float distancePerStep) {
    _onStopMove = {};
    if (path.empty()) {
        co_return;
    }
    DropPath();
    SetPath(std::move(path));
    const Vector2 start = _transform->Position();
    do {
        co_yield NextFrame;
        if (!_transform || !_transform->Valid()) {
            co_return;
        }
        if (_transform->ShouldReset()) {
            _transform->SetPosition(start);
            break;
        }
        // After StopMove there is no destination, so this moves nothing and the loop ends.
        UpdatePosition(distancePerStep);
    } while (_activePath);

    // The callback is taken out before it runs, so one that it sets in turn is not lost.
    if (const Callback onStopped = std::exchange(_onStopMove, {})) {
        onStopped();
    }
}

void NavAgent::UpdatePosition(float distance) {
    while (const std::optional<Vector3> destination = GetLocalDestination()) {
        if (!_transform->CanMove()) {
            return;
        }
        const Vector2 point = destination->XY();
        _transform->SetLookAtPosition(point);
        const Vector2 position = _transform->Position();
        const float way = Vector2::Distance(position, point);
        if (distance < way) {
            _transform->SetPosition(Vector2::MoveTowards(position, point, distance));
            _moveDistance += distance;
            return;
        }
        // What is left of the step carries on to the next point. With points 1 and 3 ahead, a step
        // of 2 passes the first and stops at 2.
        _transform->SetPosition(point);
        _moveDistance += way;
        distance -= way;
        ++_currentMoveIndex;
    }
    DropPath();
}

void NavAgent::DropPath() {
    _activePath.reset();
    _currentMoveIndex = -1;
}

}
