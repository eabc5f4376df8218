#pragma once

#include "engine/scene/Component.h"
#include "meta/shop/OffersComponent.h"

namespace engine {
class Image;
}

namespace game {

class Text;

/// A timed offer's button on the main screen: its icon and time left, and a mark while its daily reward waits. It
/// opens the offer's popup and goes away when the offer ends.
class OfferButton final : public Component {
public:
    Handle<engine::Image> Icon;
    Handle<Text> TimerText;
    Handle<SceneObject> Notification;  ///< Optional.
    Ref<OffersComponent::Offer> Offer;

    void Init(const Ref<OffersComponent::Offer>& offer);
    void UpdateTimer();
    void ShowUI();
    /// The popup's object; none when the offer is gone.
    Handle<SceneObject> ShowPopup();

private:
    void WhenStarted() override;
    void OnPopupClosed();
};

}
