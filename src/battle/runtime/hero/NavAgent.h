#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Event.h"
#include "engine/scene/Routine.h"

#include <optional>
#include <vector>

namespace game {

/// What a NavAgent moves.
class INavMeshAgentTransform : public virtual Object {
public:
    virtual bool Valid() const = 0;
    virtual bool CanMove() const = 0;
    virtual bool FreezeRotation() const = 0;
    virtual Vector2 Position() const = 0;
    virtual void SetPosition(Vector2 position) = 0;
    virtual Vector2 LookAtPosition() const = 0;
    virtual void SetLookAtPosition(Vector2 position) = 0;
    /// True ends the walk back where it began.
    virtual bool ShouldReset() const = 0;
};

/// Walks something along a path by a fixed distance a step.
class NavAgent final : public virtual Object {
public:
    explicit NavAgent(Handle<INavMeshAgentTransform> transform) : _transform(transform) {}

    bool HasPath() const { return _activePath.has_value(); }
    /// Of the next point; -1 while it is idle.
    int GetPathIndex() const { return _currentMoveIndex; }
    /// How far it has walked since the last reset.
    float GetMoveDistance() const { return _moveDistance; }
    void ResetMoveDistance() { _moveDistance = 0.0f; }
    /// The point that many after the next one, if the path has it.
    std::optional<Vector3> GetLocalDestination(int offset = 0) const;

    /// False while another path is active.
    bool SetPath(std::vector<Vector2> path);
    /// The callback may be empty. It runs at once when there is no path, or else when MoveByPath notices.
    void StopMove(Callback onStopped = {});
    Routine MoveByPath(std::vector<Vector2> path, float distancePerStep);
    void UpdatePosition(float distance);

private:
    void DropPath();

    float _moveDistance = 0.0f;
    std::optional<std::vector<Vector2>> _activePath;
    int _currentMoveIndex = -1;
    Handle<INavMeshAgentTransform> _transform;
    Callback _onStopMove;
};

}
