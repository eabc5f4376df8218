/*
 * Listens to the engine's finger events while the component is both enabled and switched active,
 * and passes them to the inherited gesture code. A press is filtered here, while moves and lifts
 * are forwarded as they come. The camera is looked up again through the active battle at each use,
 * so nothing here holds on to one that a scene change has destroyed. ProcessTap is the way from a
 * screen point to a hero order.
 */
#include "modes/virus_lab/world/camera/VirusLabInput.h"

#include "engine/input/Finger.h"
#include "engine/input/Touch.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLauncher.h"
#include "modes/virus_lab/world/camera/VirusLabCamera.h"

namespace game {

DESCRIBE(VirusLabInput, Component) {
    FIELD(ScrollThreshold);
}

void VirusLabInput::SetInputActive(bool active) {
    if (IsActive == active) {
        return;
    }
    IsActive = active;
    // A drag cut short by the switch gets no further finger events, so the camera's scrolling flag
    // has to be dropped here.
    if (!active && CurrentGesture == GestureType::Scroll) {
        if (const Handle<VirusLabCamera> camera = Camera()) {
            camera->IsScrolling = false;
        }
    }
    CurrentFinger.reset();
    RefreshSubscription();
}

bool VirusLabInput::IsInsideScreen(Vector2 screenPoint) {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    return screenPoint.X >= 0.0f && screenPoint.X < width && screenPoint.Y >= 0.0f && screenPoint.Y < height;
}

bool VirusLabInput::IsOverUI(Vector2 screenPoint) {
    // ClickResults is overwritten by each test, so its contents describe the latest point only.
    ClickData.Position = screenPoint;
    engine::EventSystem::RaycastAll(ClickData.Position, ClickResults);
    return !ClickResults.empty();
}

Handle<VirusLabCamera> VirusLabInput::Camera() const {
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    return world && world->Launcher ? world->Launcher->Camera : nullptr;
}

void VirusLabInput::WhenEnabled() {
    RefreshSubscription();
}

void VirusLabInput::WhenDisabled() {
    RefreshSubscription();
}

// The engine's touches are always on and count the mouse as a finger, so subscribing is all it takes.
void VirusLabInput::RefreshSubscription() {
    // Both conditions are folded into one wanted state and compared with IsSubscribed, so repeated
    // calls neither add a handler twice nor remove one that is not there.
    const bool wanted = IsActive && IsActiveAndEnabled();
    if (wanted == IsSubscribed) {
        return;
    }
    IsSubscribed = wanted;
    if (wanted) {
        engine::Touch::OnFingerDown().Add(this, &VirusLabInput::OnFingerDown);
        engine::Touch::OnFingerMove().Add(this, &VirusLabInput::OnFingerMove);
        engine::Touch::OnFingerUp().Add(this, &VirusLabInput::OnFingerUp);
        return;
    }
    engine::Touch::OnFingerDown().Remove(this, &VirusLabInput::OnFingerDown);
    engine::Touch::OnFingerMove().Remove(this, &VirusLabInput::OnFingerMove);
    engine::Touch::OnFingerUp().Remove(this, &VirusLabInput::OnFingerUp);
    // The lift of a finger still down will not be heard any more; keeping it would make
    // OnFingerDown refuse every later press.
    CurrentFinger.reset();
}

void VirusLabInput::OnFingerDown(const engine::Finger& finger) {
    // A second finger is ignored while one is being followed.
    if (!IsActive || CurrentFinger || !VirusLabBattle::Active) {
        return;
    }
    if (!IsInsideScreen(finger.Position) || IsOverUI(finger.Position)) {
        return;
    }
    BeginGesture(finger);
}

void VirusLabInput::OnFingerMove(const engine::Finger& finger) {
    FollowGesture(finger);
}

void VirusLabInput::OnFingerUp(const engine::Finger& finger) {
    EndGesture(finger);
}

void VirusLabInput::ProcessTap(Vector2 screenPoint) {
    const Handle<VirusLabCamera> camera = Camera();
    if (!camera || !VirusLabBattle::Active) {
        return;
    }
    VirusLabBattle::Active->MoveHeroTo(camera->ScreenToWorldPoint(screenPoint).XY());
}

}
