/*
 * Fades the button in while the active camera is in scrolling mode and out otherwise, also when
 * there is no camera. A canvas group is found or added at creation, so the per-frame code can
 * count on one.
 */
#include "modes/mining/idle_miner/ui/IdleMinerCenterCameraButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "modes/mining/idle_miner/input/IdleMinerCamera.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(IdleMinerCenterCameraButton, Component) {
    FIELD(Button).Optional();
    FIELD(CanvasGroup).Optional();
    METHOD(OnClick);
}

namespace {

constexpr float FadeSpeed = 5.0f;

}

void IdleMinerCenterCameraButton::WhenCreated() {
    if (!Button) {
        Button = GetComponent<game::Button>();
    }
    if (Button) {
        Button->onClick().Add(this, &IdleMinerCenterCameraButton::OnClick);
    }
    if (!CanvasGroup) {
        CanvasGroup = GetComponent<engine::CanvasGroup>();
    }
    if (!CanvasGroup) {
        CanvasGroup = GetSceneObject().AddComponent<engine::CanvasGroup>();
    }
}

void IdleMinerCenterCameraButton::EachFrame() {
    const Handle<IdleMinerCamera> camera = IdleMinerCamera::Active;
    const bool scrolling = camera && camera->IsScrollingMode();
    const float target = scrolling ? 1.0f : 0.0f;
    // A share of the gap still left, so the fade slows near its end: frames of 0.02 s give 0.1,
    // moving alpha from 0 to 0.1 to 0.19. The clamp stops frames over 0.2 s from overshooting.
    const float step = std::clamp(Time::Delta() * FadeSpeed, 0.0f, 1.0f);
    const float alpha = CanvasGroup->Alpha();
    CanvasGroup->SetAlpha(alpha + (target - alpha) * step);
    CanvasGroup->SetInteractable(scrolling);
    CanvasGroup->SetBlocksRaycasts(scrolling);
}

void IdleMinerCenterCameraButton::OnClick() {
    if (const Handle<IdleMinerCamera> camera = IdleMinerCamera::Active) {
        camera->CenterOnActiveZone();
    }
}

}
