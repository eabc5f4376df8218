#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class PromoCodePopupUI;

/// The promo-code button of the settings: opens the promo-code popup.
class PromoCodeButton final : public BehaviourWithPlayerProfile {
public:
    Handle<PromoCodePopupUI> Popup;

    void Open();
};

}
