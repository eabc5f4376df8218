#include "meta/gates/FeatureUnlockedUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/gates/FeatureConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(FeatureUnlockedUI, Component) {
    FIELD(Icon).Optional();
    FIELD(Caption);
    METHOD(Close);
}

void FeatureUnlockedUI::Init(const FeatureConfig& feature, Handle<Transform> anchor, Vector2 viewportPosition) {
    // The popup opens in the middle of the screen; the anchor and its position are where a fly-in would start.
    static_cast<void>(anchor);
    static_cast<void>(viewportPosition);
    Caption->SetText(Localized("new_feature_ui.text", feature.Caption()));
    const Ref<Sprite> icon = feature.Icon ? feature.Icon->GetIcon() : nullptr;
    if (Icon) {
        Icon->SetSprite(icon);
        Icon->GetSceneObject().SetActive(static_cast<bool>(icon));
    }
}

void FeatureUnlockedUI::Close() {
    if (Callback onClose = std::exchange(OnCloseAction, {})) {
        onClose();
    }
    Destroy(GetSceneObject());
}

}
