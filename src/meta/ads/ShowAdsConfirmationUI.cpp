#include "meta/ads/ShowAdsConfirmationUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(ShowAdsConfirmationUI, Component) {
    FIELD(Price).Optional();
    METHOD(Confirm);
    METHOD(Cancel);
}

void ShowAdsConfirmationUI::WhenCreated() {
    // TODO(feature): Price shows the first VIP card without ads, and a Buy button offers it.
}

void ShowAdsConfirmationUI::Confirm() {
    std::function<void()> action = std::move(ShowAction);
    ShowAction = nullptr;
    Destroy(GetSceneObject());
    if (action) {
        action();
    }
}

void ShowAdsConfirmationUI::Cancel() {
    Destroy(GetSceneObject());
}

}
