/*
 * Opens a door when enough of its buttons are pressed and shows each press with a camera trip to
 * the door. Load draws the current state, and OnGameStarted listens to the buttons only if the
 * door is still shut. Each press then runs OnOpened, if the count is reached, followed by the
 * cinematic. No open flag is stored: IsOpened counts the buttons again at each call.
 */
#include "modes/maze/arena_objects/MazeObjectDoorBase.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "modes/maze/arena_objects/MazeCinematicCamera.h"
#include "modes/maze/arena_objects/MazeDoorLampsContainer.h"
#include "modes/maze/arena_objects/MazeObjectButton.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/world/Maze.h"

#include <algorithm>

namespace game {

DESCRIBE(MazeObjectDoorBase, MazeObject) {
    FIELD(Buttons);
    FIELD(LampsContainers);
    FIELD(DoorAnimator).Optional();
    FIELD(LookAt).Optional();
    FIELD(FacingContainer).Optional();
    FIELD(CameraPanDuration);
    FIELD(BeforeLampDelay);
    FIELD(AfterLampDelay);
    FIELD(OpenAnimDuration);
    FIELD(HoldOnDoorDuration);
    FIELD(PanCurve);
    METHOD(Flip);
}

int MazeObjectDoorBase::PressedCount() const {
    return MazeObjectButton::CountPressed(Buttons);
}

bool MazeObjectDoorBase::IsOpened() const {
    // With 3 buttons, 2 pressed gives 2 >= 3 and the door stays shut; the third opens it. A door
    // with no buttons counts as open.
    return PressedCount() >= static_cast<int>(Buttons.size());
}

int MazeObjectDoorBase::GetActiveLampsCount() const {
    return PressedCount();
}

Handle<MazeDoorLampsContainer> MazeObjectDoorBase::Lamps() const {
    return CollectionExtensions::GetClamp(LampsContainers, static_cast<int>(Buttons.size()) - 1);
}

Vector3 MazeObjectDoorBase::CinematicPosition() const {
    return LookAt ? LookAt->Position() : OwnPosition();
}

void MazeObjectDoorBase::Load() {
    ApplyVisualStateOnLoad();
}

void MazeObjectDoorBase::ApplyVisualStateOnLoad() {
    if (DoorAnimator) {
        DoorAnimator->Play(IsOpened() ? OpenedStateHash : ClosedStateHash, engine::Animator::AnyLayer, 0.0f);
    }
    if (!HasLamps()) {
        return;
    }
    // Every row is hidden first, so only the one picked for this button count is left showing.
    for (const Handle<MazeDoorLampsContainer>& row : LampsContainers) {
        if (row) {
            row->GetSceneObject().SetActive(false);
        }
    }
    const Handle<MazeDoorLampsContainer> lamps = Lamps();
    if (!lamps) {
        return;
    }
    lamps->GetSceneObject().SetActive(true);
    lamps->SetInverseOrder(FacingContainer && FacingContainer->LocalScale().X < 0.0f);
    lamps->SetActiveLamps(GetActiveLampsCount());
}

void MazeObjectDoorBase::OnGameStarted() {
    if (!IsOpened()) {
        SubscribeToButtons();
    }
}

void MazeObjectDoorBase::SubscribeToButtons() {
    for (const Handle<MazeObjectButton>& button : Buttons) {
        if (button) {
            button->OnPressedChanged.Add(this, &MazeObjectDoorBase::OnButtonPressed);
        }
    }
}

void MazeObjectDoorBase::OnButtonPressed() {
    if (IsOpened()) {
        // OnOpened runs at once, before the camera moves, so a subclass's effects don't wait for
        // the animation.
        OnOpened();
    }
    StartRoutine(DoCinematic());
}

// The lamp order is set from the sign of this scale during Load, so a flip after that doesn't
// reorder the lamps.
void MazeObjectDoorBase::Flip() {
    if (FacingContainer) {
        Vector3 scale = FacingContainer->LocalScale();
        scale.X = -scale.X;
        FacingContainer->SetLocalScale(scale);
    }
}

void MazeObjectDoorBase::WhenDestroyed() {
    for (const Handle<MazeObjectButton>& button : Buttons) {
        if (button) {
            button->OnPressedChanged.Remove(this, &MazeObjectDoorBase::OnButtonPressed);
        }
    }
}

Routine MazeObjectDoorBase::PanCamera(Vector3 from, Vector3 to, float duration, const engine::Curve& curve) {
    float time = 0.0f;
    while (time < duration && Maze::Active) {
        const float c = std::clamp(curve.Evaluate(time / duration), 0.0f, 1.0f);
        Maze::Active->Camera->SetScrollingPosition(from + (to - from) * c);
        co_yield NextFrame;
        time += Time::Delta();
    }
    // The loop stops short of the end point: with a duration of 0.6 and frames of 0.25 its last
    // step is at 0.5, so this line finishes the move. A duration of zero jumps straight here.
    if (Maze::Active) {
        Maze::Active->Camera->SetScrollingPosition(to);
    }
}

Routine MazeObjectDoorBase::DoCinematic() {
    const Vector3 start = MazeCinematicCamera::Take(*this);
    const Vector3 target = MazeCinematicCamera::InPlane(CinematicPosition());
    co_yield PanCamera(start, target, CameraPanDuration, PanCurve);
    if (HasLamps()) {
        co_yield WaitSeconds(BeforeLampDelay);
        if (const Handle<MazeDoorLampsContainer> lamps = Lamps()) {
            lamps->SetActiveLamps(GetActiveLampsCount());
        }
        co_yield WaitSeconds(AfterLampDelay);
    }
    if (IsOpened()) {
        if (DoorAnimator) {
            DoorAnimator->Play(OpenAnimHash, engine::Animator::AnyLayer, 0.0f);
        }
        co_yield WaitSeconds(OpenAnimDuration);
        if (DoorAnimator) {
            DoorAnimator->Play(OpenedStateHash, engine::Animator::AnyLayer, 0.0f);
        }
        Maze::Active->CheckQuestObjectives();
    }
    co_yield WaitSeconds(HoldOnDoorDuration);
    co_yield PanCamera(target, start, CameraPanDuration, PanCurve);
    MazeCinematicCamera::Release(*this);
}

}
