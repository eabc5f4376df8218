/*
 * Pans the cutscene camera to a target and then holds on it, closing part of the remaining
 * distance each tick so that a moving target stays in view. Start captures the camera and begins
 * the pan, StartHold switches to the hold and creates the arrow, and TickHold follows. However the
 * step ends, it goes through Finish, which removes the arrow and applies the finishing action. An
 * active battle and a current lab component must exist while it runs.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabFocusStep.h"

#include "core/extensions/InputHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/actions/VirusLabActionContext.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>

namespace game {

namespace {

VirusLabCutsceneCamera& CutsceneCamera() {
    return *VirusLabBattle::Active->Cutscenes->Camera;
}

}

VirusLabFocusStep::VirusLabFocusStep(Handle<VirusLabCutscene> context, VirusLabFocusTarget target, bool showArrow,
                                     bool waitInput, float holdTime, Ref<IVirusLabAction> onFinished)
    : _context(context),
      _target(target),
      _showArrow(showArrow),
      _waitInput(waitInput),
      _holdTime(holdTime),
      _onFinished(std::move(onFinished)) {}

void VirusLabFocusStep::Start() {
    VirusLabCutsceneCamera& camera = CutsceneCamera();
    camera.Capture(VirusLabComponent::Current()->Config()->FocusPanTime);
    CurrentPhase = Phase::PanToTarget;
    camera.StartPan(_target.GetCameraPosition().XY());
}

bool VirusLabFocusStep::Tick(float deltaTime) {
    // Checked before the phase, so a press during the pan also ends the step, without any hold or
    // arrow.
    if (_waitInput && InputHelper::PointerPressed()) {
        return Finish();
    }
    if (CurrentPhase == Phase::PanToTarget) {
        VirusLabCutsceneCamera& camera = CutsceneCamera();
        // The target is read again each tick, so the pan ends where a moving target is now and not
        // where it was at the start.
        camera.SetPanTarget(_target.GetCameraPosition().XY());
        // StartHold runs only once the pan has ended; when it returns true there is nothing to
        // hold for and the step finishes in this tick.
        if (camera.UpdatePan(deltaTime) && StartHold()) {
            return Finish();
        }
        return false;
    }
    TickHold(deltaTime);
    if (!_waitInput && HoldTimeLeft <= 0.0f) {
        return Finish();
    }
    return false;
}

bool VirusLabFocusStep::StartHold() {
    if (_holdTime <= 0.0f && !_waitInput) {
        return true;
    }
    CurrentPhase = Phase::Hold;
    HoldTimeLeft = _holdTime;
    const Handle<engine::SceneObject>& arrowTemplate = VirusLabComponent::Current()->Config()->FocusArrowTemplate;
    // The arrow is optional: without a template in the config the hold goes on without one.
    if (_showArrow && arrowTemplate) {
        Arrow = Instantiate(arrowTemplate, _target.GetArrowPosition(), Quaternion::Identity);
    }
    return false;
}

void VirusLabFocusStep::TickHold(float deltaTime) {
    VirusLabCutsceneCamera& camera = CutsceneCamera();
    const Vector3 position = camera.Position();
    const Vector2 target = _target.GetCameraPosition().XY();
    // A tick of 0.02 s gives 0.1, a tenth of the remaining distance. From 0.2 s on the whole
    // distance is covered; without the limit a tick of 0.3 s would give 1.5 and overshoot the
    // target.
    const float fraction = std::min(1.0f, deltaTime * HoldFollowSpeed);
    const Vector2 next = position.XY() + (target - position.XY()) * fraction;
    camera.SetPosition(Vector3(next, position.Z));
    // The hold moves the camera outside a pan, so the settled point is updated by hand; a
    // following step compares its own target with it to decide whether to pan.
    camera.MarkSettled(next);
    if (Arrow) {
        Arrow->GetTransform().SetPosition(_target.GetArrowPosition());
    }
    // When waiting for input the time is not counted, since only a press ends that hold.
    if (!_waitInput) {
        HoldTimeLeft -= deltaTime;
    }
}

bool VirusLabFocusStep::Finish() {
    if (Arrow) {
        Destroy(Arrow);
        Arrow = nullptr;
    }
    if (_onFinished) {
        _onFinished->Apply(VirusLabActionContext(_context));
    }
    return true;
}

}
