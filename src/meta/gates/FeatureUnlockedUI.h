#pragma once

#include "engine/math/Vector2.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {
class Image;
}

namespace game {

class FeatureConfig;
class Text;

/// The popup that tells the player a feature has just opened, with its icon and caption.
class FeatureUnlockedUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Image> Icon;      ///< Optional.
    Handle<Text> Caption;    ///< "new_feature_ui.text" with the feature's caption.
    Callback OnCloseAction;  ///< Runs once, when the popup closes.

    /// The anchor and its place on the screen are where the feature's button stands.
    void Init(const FeatureConfig& feature, Handle<Transform> anchor, Vector2 viewportPosition);
    void Close() override;
};

}
