/*
 * Fills the new-feature popup and aims its marker at the element the feature belongs to. Init sets
 * the icon, text and first marker position; Close runs the follow-up action and shuts the window;
 * OnClose, subscribed to the modal window, aims the marker again and starts the closing
 * animations. Positions pass through viewport coordinates of the main camera.
 */
#include "meta/gates/FeatureUnlockedUI.h"

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/gates/FeatureConfig.h"
#include "presentation/animation/AnimationPlayer.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(FeatureUnlockedUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Caption);
    FIELD(TargetPosition).Optional();
    FIELD(Animator).Optional();
    FIELD(AnimationPlayer).Optional();
    FIELD(ModalWindow).Optional();
    METHOD(Close);
    METHOD(OnClose);
}

namespace {

/// Where the target stands on the screen, or nothing without a target or a camera.
std::optional<Vector2> ViewportPositionOf(const Handle<Transform>& target) {
    const Handle<Camera> camera = Camera::Main();
    if (!target || !camera) {
        return std::nullopt;
    }
    const Vector3 position = camera->WorldToViewportPoint(target->Position());
    return Vector2(position.X, position.Y);
}

}

void FeatureUnlockedUI::WhenStarted() {
    if (ModalWindow) {
        ModalWindow->OnClose.Add(this, &FeatureUnlockedUI::OnClose);
    }
}

void FeatureUnlockedUI::WhenDestroyed() {
    if (ModalWindow) {
        // Pairs with the Add in WhenStarted, so the window holds no subscription to a destroyed
        // component.
        ModalWindow->OnClose.Remove(this, &FeatureUnlockedUI::OnClose);
    }
}

void FeatureUnlockedUI::Init(const FeatureConfig& feature, Handle<Transform> target, Vector2 viewportPosition) {
    const Ref<Sprite> icon = feature.Icon ? feature.Icon->GetIcon() : nullptr;
    Init(icon, Localized("new_feature_ui.text", feature.Caption()), target, viewportPosition);
}

void FeatureUnlockedUI::Init(const Ref<Sprite>& icon, const std::string& text, Handle<Transform> target,
                             Vector2 viewportPosition) {
    if (target) {
        RealTarget = target;
        // The target's present place wins over the one passed in, which may date from when the
        // popup was queued and serves only when there is no main camera.
        viewportPosition = ViewportPositionOf(target).value_or(viewportPosition);
    }
    MoveTargetPositionTo(viewportPosition);
    if (Icon) {
        Icon->SetSprite(icon);
        // An image without a sprite is hidden instead of being left blank.
        Icon->GetSceneObject().SetActive(static_cast<bool>(icon));
    }
    Caption->SetText(text);
}

void FeatureUnlockedUI::Close() {
    // The action is moved out before it runs, so a second Close, even one made from inside it,
    // does not run it again. It runs before the window is closed.
    if (Callback onClose = std::exchange(OnCloseAction, {})) {
        onClose();
    }
    if (ModalWindow) {
        ModalWindow->Close();
    } else {
        Destroy(GetSceneObject());
    }
}

void FeatureUnlockedUI::OnClose() {
    // The target may have moved while the popup was open. If it or the camera is gone, the marker
    // keeps its last place.
    if (const std::optional<Vector2> place = ViewportPositionOf(RealTarget)) {
        MoveTargetPositionTo(*place);
    }
    if (AnimationPlayer) {
        AnimationPlayer->PlayAnimation("OnClose");
    }
    if (Animator) {
        Animator->SetTrigger("OnClose");
    }
}

/// The marker keeps its depth; only its place on the screen changes.
void FeatureUnlockedUI::MoveTargetPositionTo(Vector2 viewportPosition) {
    const Handle<Camera> camera = Camera::Main();
    if (!TargetPosition || !camera) {
        return;
    }
    // A marker at depth 10 sent to (0.5, 0.5) goes through (0.5, 0.5, 10), the middle of the view
    // at its old distance.
    const float depth = camera->WorldToViewportPoint(TargetPosition->Position()).Z;
    TargetPosition->SetPosition(camera->ViewportToWorldPoint(Vector3(viewportPosition.X, viewportPosition.Y, depth)));
}

}
