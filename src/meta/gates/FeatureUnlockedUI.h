#pragma once

#include "engine/math/Vector2.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}

namespace game {

class AnimationPlayer;
class FeatureConfig;
class ModalWindow;
class Text;

/// The popup that tells the player a feature has just opened, with its icon and caption, and that points at the
/// element that became available.
class FeatureUnlockedUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Image> Icon;                       ///< Optional.
    Handle<Text> Caption;                     ///< "new_feature_ui.text" with the feature's caption.
    Handle<Transform> TargetPosition;         ///< Optional: marks the pointed-at place.
    Handle<Animator> Animator;                ///< Optional.
    Handle<AnimationPlayer> AnimationPlayer;  ///< Optional.
    Handle<ModalWindow> ModalWindow;          ///< Optional: without it the popup's object is destroyed.
    Handle<Transform> RealTarget;             ///< The element pointed at, if any.
    Callback OnCloseAction;                   ///< Runs once, when the popup closes.

    /// The target and its place on the screen are where the feature's element stands.
    void Init(const FeatureConfig& feature, Handle<Transform> target, Vector2 viewportPosition);
    void Init(const Ref<Sprite>& icon, const std::string& text, Handle<Transform> target, Vector2 viewportPosition);
    void Close() override;
    /// Bound in the scene to the closing: points at the target's current place and plays "OnClose".
    void OnClose();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    void MoveTargetPositionTo(Vector2 viewportPosition);
};

}
