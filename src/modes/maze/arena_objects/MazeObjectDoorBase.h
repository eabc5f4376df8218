#pragma once

#include "engine/animation/AnimatorId.h"
#include "engine/math/Curve.h"
#include "modes/maze/arena_objects/MazeArenaObject.h"

#include <vector>

namespace engine {
class Animator;
}

namespace game {

class MazeDoorLampsContainer;
class MazeObjectButton;

/// What doors and gates share: they open once every one of their buttons is pressed, and each press plays a short
/// cinematic at them that lights one more lamp. Their state is derived from the buttons' saved flags each time.
class MazeObjectDoorBase : public MazeArenaObject {
public:
    engine::AnimatorId OpenedStateHash{"Opened"};
    engine::AnimatorId ClosedStateHash{"Closed"};
    engine::AnimatorId OpenAnimHash{"Open"};
    std::vector<Handle<MazeObjectButton>> Buttons;
    std::vector<Handle<MazeDoorLampsContainer>> LampsContainers;  ///< Entry i serves a door of i + 1 buttons.
    Handle<engine::Animator> DoorAnimator;                        ///< Optional.
    Handle<engine::Transform> LookAt;                             ///< Optional: the door itself.
    Handle<engine::Transform> FacingContainer;                    ///< Optional; a negative horizontal scale mirrors.
    float CameraPanDuration = 0.6f;                               ///< Seconds, as are the four below.
    float BeforeLampDelay = 0.6f;
    float AfterLampDelay = 0.25f;
    float OpenAnimDuration = 0.3f;
    float HoldOnDoorDuration = 0.5f;
    engine::Curve PanCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    bool IsOpened() const;
    int GetActiveLampsCount() const;
    bool HasLamps() const { return !LampsContainers.empty(); }
    Handle<MazeDoorLampsContainer> Lamps() const;
    Vector3 CinematicPosition() const;

    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return false; }
    Vector3 QuestArrowPosition() const override { return CinematicPosition(); }
    void Load() override;
    void OnGameStarted() override;
    void Flip();

    /// Moves the scrolling camera from one point to another along the curve, one step a frame.
    static Routine PanCamera(Vector3 from, Vector3 to, float duration, const engine::Curve& curve);

protected:
    virtual void OnOpened() {}
    void WhenDestroyed() override;
    void ApplyVisualStateOnLoad();
    void SubscribeToButtons();

private:
    int PressedCount() const;
    void OnButtonPressed();
    Routine DoCinematic();
};

}
