#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "modes/virus_lab/navigation/VirusLabFaceDirection.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
}

namespace game {

/// Walks a character that is no battle unit along a list of world points at a constant speed, each fixed step. It
/// mirrors the view to face the way it walks, plays the move and idle states, and tells when it starts and stops.
/// Scripts move it by path-finding (MoveTo), followers and path walkers hand it ready paths (SetPath).
class VirusLabWalker final : public Component {
public:
    static constexpr float FlipThreshold = 0.01f;  ///< Smallest horizontal direction that turns the view.
    static constexpr float IdleDelay = 0.1f;       ///< Seconds the move state goes on after a stop.

    float Speed = 11.0f;                ///< World units per second.
    Handle<Transform> View;             ///< Optional: mirrored by the sign of its x scale.
    bool InvertFacing = false;          ///< The view's art faces left at a positive scale.
    Handle<engine::Animator> Animator;  ///< Optional.
    std::string MoveState = "Move";
    std::string IdleState = "Idle";

    std::vector<Vector2> Path;  ///< Waypoints still to walk.
    int PathIndex = 0;
    float IdleTimeLeft = 0.0f;
    VirusLabFaceDirection ArriveFacing = VirusLabFaceDirection::Keep;
    Vector2 ArriveLookAt;
    float SavedFacing = 0.0f;  ///< +1 or -1.
    bool HasSavedFacing = false;
    Vector2 Direction;  ///< Of the last step; zero when stopped.
    Event<> OnMovingChanged;

    bool IsMoving() const { return _isMoving; }

    /// Path-finds to the position and walks there, turning as asked on arrival; jumps there when there is no path.
    void MoveTo(Vector2 position, VirusLabFaceDirection facing, Vector2 lookAt);
    bool TrySetPath(Vector2 position);
    /// Walks these points as they are, without path-finding.
    void SetPath(const std::vector<Vector2>& path);
    void Stop();
    void Teleport(Vector2 position);
    void SetMoving(bool value);
    void ApplyFacing(VirusLabFaceDirection facing, Vector2 lookAt);
    void FaceTo(Vector2 position);
    void Face(float directionX);
    void SaveFacing();
    void RestoreFacing();
    void RefreshView();
    Vector2 Position() const;

protected:
    void EachFixedStep() override;
    void EachFrame() override;

private:
    bool _isMoving = false;

    void Walk(float step);
    void PlayState(const std::string& state);
};

}
