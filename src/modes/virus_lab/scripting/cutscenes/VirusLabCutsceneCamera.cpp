/*
 * Takes the view over for cutscenes by raising the priority of a second virtual camera, and gives
 * it back with a smooth pan. A step calls Capture, may set a size, starts a pan and drives it with
 * UpdatePan. Tick runs the way back: its first call starts the return pan, later ones advance it,
 * and Release then restores size, priority and control. A new Capture during the return cancels it
 * and keeps the values saved at first.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"

#include "battle/runtime/hero/BattleCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/VirusLabLauncher.h"
#include "modes/virus_lab/world/camera/VirusLabCamera.h"

#include <algorithm>

namespace game {

namespace {

// The scene's second virtual camera, which the cutscenes move; none while no lab scene runs.
engine::VirtualCamera* DoorCamera() {
    // The camera is looked up anew on each call, so callers handle null instead of keeping a
    // pointer past the scene.
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle) {
        return nullptr;
    }
    return battle->Launcher ? battle->Launcher->DoorCamera.Get() : nullptr;
}

}

Vector3 VirusLabCutsceneCamera::Position() const {
    const engine::VirtualCamera* camera = DoorCamera();
    return camera ? camera->GetTransform().Position() : Vector3();
}

void VirusLabCutsceneCamera::SetPosition(Vector3 position) {
    if (engine::VirtualCamera* camera = DoorCamera()) {
        camera->GetTransform().SetPosition(position);
    }
}

float VirusLabCutsceneCamera::Size() const {
    const engine::VirtualCamera* camera = DoorCamera();
    return camera ? camera->Lens.OrthographicSize : SavedSize;
}

void VirusLabCutsceneCamera::SetCameraSize(float size) {
    if (engine::VirtualCamera* camera = DoorCamera()) {
        camera->Lens.OrthographicSize = size;
    }
}

void VirusLabCutsceneCamera::Capture(float panTime) {
    // These two are set even when the camera is already held, so each capture brings its own pan
    // time and stops a return in progress.
    PanTime = panTime;
    Returning = false;
    // Saving again would record the cutscene's own priority and size as the ones to restore.
    if (IsCaptured) {
        return;
    }
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    engine::VirtualCamera* camera = DoorCamera();
    if (!battle || !camera) {
        // IsCaptured stays false here, so Tick does nothing and a later Capture can try again.
        return;
    }
    IsCaptured = true;
    SavedPriority = camera->Priority;
    SavedSize = camera->Lens.OrthographicSize;
    SizeFrom = SavedSize;
    SizeTo = SavedSize;
    // The camera is moved to the player's view before its priority rises, so the switch itself
    // does not jump.
    SetPosition(PlayerViewPosition());
    camera->Priority = CutscenePriority;
    // Both blocks are keyed by this object and must be lifted with the same key in Release.
    battle->SetInputBlocked(this, true);
    battle->SetAttackBlocked(this, true);
    battle->RefreshHeroInvulnerability();
    if (battle->Quests) {
        battle->Quests->NotifyChanged();
    }
}

void VirusLabCutsceneCamera::StartPan(Vector2 target) {
    // The pan starts from wherever the camera is now, so a pan begun during another continues
    // smoothly. SizeTo is left alone and keeps the size set earlier.
    From = Position();
    To = ToPosition(target);
    TimeLeft = PanTime;
    IsSettled = false;
    SizeFrom = Size();
}

void VirusLabCutsceneCamera::SetPanTarget(Vector2 target) {
    // Only the end point changes; start and remaining time stay, so a moving target is still
    // reached on time.
    To = ToPosition(target);
}

void VirusLabCutsceneCamera::SetSize(float size) {
    // Zero or a negative size means the size the camera had when captured.
    SizeTo = size > 0.0f ? size : SavedSize;
}

bool VirusLabCutsceneCamera::UpdatePan(float deltaTime) {
    TimeLeft -= deltaTime;
    float t = 1.0f;
    // A zero pan time leaves t at 1, which avoids the division and lands the camera at once.
    if (PanTime > 0.0f) {
        // The clamp keeps a frame that overshoots the end from carrying the camera past the
        // target.
        t = std::clamp(1.0f - TimeLeft / PanTime, 0.0f, 1.0f);
    }
    // Smoothstep eases in and out: with PanTime 2 and 1.5 left, t is 0.25 and s is 0.15625, so a
    // pan from 0 to 10 stands at 1.5625.
    const float s = 3.0f * t * t - 2.0f * t * t * t;
    SetPosition(From + (To - From) * s);
    SetCameraSize(SizeFrom + (SizeTo - SizeFrom) * s);
    if (TimeLeft > 0.0f) {
        return false;
    }
    IsSettled = true;
    SettledPosition = To.XY();
    return true;
}

bool VirusLabCutsceneCamera::IsSettledAt(Vector2 point) const {
    // The squared distance is compared, which spares the square root; SettledEpsilon is therefore
    // in squared units.
    return IsSettled && (SettledPosition - point).SqrMagnitude() < SettledEpsilon;
}

// Records the point as reached without moving the camera.
void VirusLabCutsceneCamera::MarkSettled(Vector2 point) {
    SettledPosition = point;
    IsSettled = true;
}

Vector3 VirusLabCutsceneCamera::ToPosition(Vector2 point) const {
    // Keeps the camera's own depth, as a target has only X and Y.
    return Vector3(point, Position().Z);
}

void VirusLabCutsceneCamera::Tick(float deltaTime) {
    if (!IsCaptured) {
        return;
    }
    // The return target is read once, when the pan starts, and is not updated on the way.
    if (!Returning) {
        Returning = true;
        StartPan(ReturnPosition());
        // Overrides any size a step asked for, so zoom and position return together.
        SizeTo = SavedSize;
        return;
    }
    if (UpdatePan(deltaTime)) {
        Release();
    }
}

// Where the player's view really is: the lab's camera controller's object, or the battle camera's follow camera.
Vector3 VirusLabCutsceneCamera::PlayerViewPosition() const {
    // Falls through from the lab camera to the follow camera, and last to the cutscene camera's
    // own position, which makes Capture's move a no-op.
    const VirusLabLauncher* launcher = VirusLabBattle::Active ? VirusLabBattle::Active->Launcher.Get() : nullptr;
    if (launcher && launcher->Camera) {
        return launcher->Camera->Position();
    }
    const Handle<engine::VirtualCamera> follow =
        launcher && launcher->BattleCamera ? launcher->BattleCamera->GetFollowCamera() : nullptr;
    return follow ? follow->GetTransform().Position() : Position();
}

Vector2 VirusLabCutsceneCamera::ReturnPosition() const {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle) {
        return Position().XY();
    }
    const VirusLabLauncher* launcher = battle->Launcher.Get();
    if (!launcher) {
        return Position().XY();
    }
    // While scrolling is saved, the view goes back to the scrolled place rather than to the follow
    // camera.
    if (launcher->Camera && launcher->Camera->SavedScrolling) {
        return launcher->Camera->SavedScrollingPosition.XY();
    }
    const Handle<engine::VirtualCamera> follow =
        launcher->BattleCamera ? launcher->BattleCamera->GetFollowCamera() : nullptr;
    return follow ? follow->GetTransform().Position().XY() : Position().XY();
}

void VirusLabCutsceneCamera::Release() {
    // The state is cleared before the battle and quests are told, so code they call that asks this
    // camera finds it released.
    IsCaptured = false;
    Returning = false;
    IsSettled = false;
    if (engine::VirtualCamera* camera = DoorCamera()) {
        camera->Lens.OrthographicSize = SavedSize;
        camera->Priority = SavedPriority;
    }
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    if (!battle) {
        // Without a battle there are no blocks to lift, but the flags above are already reset.
        return;
    }
    battle->SetInputBlocked(this, false);
    battle->SetAttackBlocked(this, false);
    battle->RefreshHeroInvulnerability();
    if (battle->Quests) {
        battle->Quests->NotifyChanged();
    }
}

}
