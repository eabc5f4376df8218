/*
 * Feeds the engine's finger events into the inherited tap-or-drag gesture and carries out taps on
 * the maze. OnFingerDown filters out touches that must not start a gesture, and later moves and
 * lifts go on to FollowGesture and EndGesture. ProcessTap turns a screen point into an interaction
 * or a walk, and drops the tap when there is no camera or the hero cannot interact.
 */
#include "modes/maze/camera/MazeInput.h"

#include "engine/input/Finger.h"
#include "engine/input/Touch.h"
#include "engine/object/Statics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/IMazeInteractable.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

namespace game {

DESCRIBE(MazeInput, Component) {
    FIELD(ScrollThreshold);
}

namespace {

constexpr int IgnoreRaycastLayer = 2;

}

Event<> MazeInput::OnGestureStarted;

ON_RESET {
    MazeInput::OnGestureStarted = {};
}

// The engine's touches are always on and always count the mouse as a finger, so enabling only subscribes.
void MazeInput::WhenEnabled() {
    engine::Touch::OnFingerDown().Add(this, &MazeInput::OnFingerDown);
    engine::Touch::OnFingerMove().Add(this, &MazeInput::OnFingerMove);
    engine::Touch::OnFingerUp().Add(this, &MazeInput::OnFingerUp);
}

void MazeInput::WhenDisabled() {
    engine::Touch::OnFingerDown().Remove(this, &MazeInput::OnFingerDown);
    engine::Touch::OnFingerMove().Remove(this, &MazeInput::OnFingerMove);
    engine::Touch::OnFingerUp().Remove(this, &MazeInput::OnFingerUp);
    // The followed finger's lift is not heard while disabled, and a finger left recorded here
    // would make OnFingerDown ignore later touches.
    CurrentFinger.reset();
}

void MazeInput::OnFingerDown(const engine::Finger& finger) {
    // A second finger returns before the event, so listeners hear only of touches that begin while
    // none is followed.
    if (CurrentFinger) {
        return;
    }
    OnGestureStarted.Raise();
    if (!engine::Screen::Contains(finger.Position) || engine::EventSystem::IsOverUI(finger.Position)) {
        return;
    }
    BeginGesture(finger);
}

void MazeInput::OnFingerMove(const engine::Finger& finger) {
    FollowGesture(finger);
}

void MazeInput::OnFingerUp(const engine::Finger& finger) {
    EndGesture(finger);
}

Handle<MazeCamera> MazeInput::Camera() const {
    return Maze::Active ? Maze::Active->Camera : nullptr;
}

// The maze is flat and seen straight on, so the colliders that the tap's ray meets are those under its world point.
void MazeInput::ProcessTap(Vector2 screenPosition) {
    const Handle<MazeCamera> camera = Camera();
    const Handle<MazeHero> hero = Maze::Active ? Maze::Active->Hero : nullptr;
    if (!camera || !hero || !hero->CanInteract()) {
        return;
    }
    const Vector3 world = camera->ScreenToWorldPoint(screenPosition);
    std::vector<Handle<engine::Collider>> hits;
    engine::Physics::OverlapPoint(world.XY(), engine::QueryFilter(~engine::LayerMask::Only(IgnoreRaycastLayer)), hits);
    Handle<IMazeInteractable> taken;
    Handle<IMazeInteractable> remembered;
    for (const Handle<engine::Collider>& hit : hits) {
        const Handle<IMazeInteractable> interactable =
            hit ? hit->GetSceneObject().GetComponentInParent<IMazeInteractable>() : nullptr;
        if (!interactable) {
            continue;
        }
        // The first hit that can interact wins, and failing that the first interactable met. If
        // the first two hits refuse and the third accepts, the third is taken; without it, the
        // first.
        if (interactable->CanInteract()) {
            taken = interactable;
            break;
        }
        if (!remembered) {
            remembered = interactable;
        }
    }
    if (!taken) {
        taken = remembered;
    }
    if (taken) {
        hero->TryInteractWith(taken);
        return;
    }
    // Reached only when no hit belongs to an interactable, so a tap on one that refuses does not
    // turn into a walk here.
    hero->TryMoveTo(Maze::Active->Arena->WorldToCell(world));
}

}
