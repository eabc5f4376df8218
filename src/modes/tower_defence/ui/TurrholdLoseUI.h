#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class EventPackLoseOfferUI;
class EventShopItemConfig;
class MainShopPackOfferUI;
class ShopPackOfferConfig;

/// The screen after a lost tower-defence fight: the arena's fallen-hero model, the event's pack (or the shop's pack
/// offer when the event has none left) and a close button that can be pressed once per showing.
class TurrholdLoseUI final : public BehaviourWithPlayerProfile {
public:
    Event<> OnClose;
    Handle<game::Button> CloseButton;
    Handle<Transform> HeroParent;
    Handle<EventPackLoseOfferUI> Offer;
    Handle<MainShopPackOfferUI> FallbackOffer;
    Handle<SceneObject> CurrentHeroModel;  ///< The model on show, or none.

    /// Replaces the model on show by a copy of the template (none: no model) and makes the close button work again.
    void SetHeroModel(Handle<SceneObject> heroTemplate);
    /// With an item the event's pack shows; without one the fallback offer, or no offer at all.
    void SetOffer(Ref<EventShopItemConfig> item, Ref<ShopPackOfferConfig> fallback);
    void OnCloseClicked();

private:
    void WhenCreated() override;
    void HideOffer();
    void HideFallbackOffer();
};

}
