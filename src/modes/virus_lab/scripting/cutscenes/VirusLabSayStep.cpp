/*
 * Shows one line of dialog in a bubble over the speaker while the cutscene camera frames the
 * scene. Start decides whether the camera has to move at all, and Tick advances the pan, keeps the
 * bubble on the speaker and ends the step on a press. Moving and BubbleShown hold that press back
 * until the pan is over and the line has been shown. An active battle and a current lab component
 * must exist while it runs.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabSayStep.h"

#include "core/extensions/InputHelper.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabDialogBubbleUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

namespace {

VirusLabCutsceneCamera& CutsceneCamera() {
    return *VirusLabBattle::Active->Cutscenes->Camera;
}

const VirusLabConfig& LabConfig() {
    return *VirusLabComponent::Current()->Config();
}

}

VirusLabSayStep::VirusLabSayStep(VirusLabFocusTarget speaker, std::string text, VirusLabSayCamera camera,
                                 bool waitCamera)
    : _speaker(std::move(speaker)), _text(std::move(text)), _camera(camera), _waitCamera(waitCamera) {}

// Only Actor aims at the speaker; the other modes, Keep included, use the dialog position stored
// in the camera.
Vector2 VirusLabSayStep::CameraTarget() const {
    if (_camera == VirusLabSayCamera::Actor) {
        return _speaker.GetCameraPosition().XY();
    }
    return CutsceneCamera().DialogPosition;
}

void VirusLabSayStep::Start() {
    VirusLabCutsceneCamera& camera = CutsceneCamera();
    const VirusLabConfig& config = LabConfig();
    camera.Capture(config.DialogPanTime);
    // Keep accepts wherever the camera has settled, while the other modes need it settled at their
    // own target. Keep therefore pans only when the camera has not settled yet.
    const bool settled = _camera == VirusLabSayCamera::Keep ? camera.IsSettled : camera.IsSettledAt(CameraTarget());
    if (settled) {
        Moving = false;
        ShowBubble();
        return;
    }
    Moving = true;
    camera.StartPan(CameraTarget());
    camera.SetSize(config.DialogCameraSize);
    // With Keep the bubble waits for the end of the pan even if _waitCamera is off; Tick shows it
    // then.
    if (_camera != VirusLabSayCamera::Keep && !_waitCamera) {
        ShowBubble();
    }
}

void VirusLabSayStep::ShowBubble() {
    // Set even when there is no bubble template. Otherwise Tick would ignore every press and the
    // step would never end.
    BubbleShown = true;
    const Handle<VirusLabDialogBubbleUI>& bubbleTemplate = LabConfig().DialogBubbleTemplate;
    if (!bubbleTemplate) {
        return;
    }
    Bubble = Instantiate(bubbleTemplate, _speaker.GetArrowPosition(), Quaternion::Identity);
    Bubble->SetText(LocalizationExtensions::Localized(_text));
}

bool VirusLabSayStep::Tick(float deltaTime) {
    VirusLabCutsceneCamera& camera = CutsceneCamera();
    if (Moving) {
        camera.SetPanTarget(CameraTarget());
        if (camera.UpdatePan(deltaTime)) {
            Moving = false;
            if (!BubbleShown) {
                ShowBubble();
            }
        }
    }
    if (Bubble) {
        // Runs during the pan as well, so an early bubble stays with a speaker who moves.
        Bubble->GetTransform().SetPosition(_speaker.GetArrowPosition());
    }
    // A press during the pan is dropped and not remembered, so the player has to press again once
    // the camera is still.
    if (Moving || !BubbleShown || !InputHelper::PointerPressed()) {
        return false;
    }
    if (Bubble) {
        Destroy(Bubble->GetSceneObject());
    }
    return true;
}

}
