/*
 * Sets the button's skin from the answer of Ads, and keeps asking on a repeating call that lasts
 * only while the component is enabled.
 */
#include "meta/ads/ButtonSkinSwitcherByAds.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ButtonSkinSwitcherByAds, Component) {
    FIELD(Target);
    FIELD(HasAds);
    FIELD(NoAds);
}

void ButtonSkinSwitcherByAds::WhenEnabled() {
    // The first repeat comes a second later, so the skin is set at once here.
    UpdateSkin();
    CallRepeating(1.0f, 1.0f, &ButtonSkinSwitcherByAds::UpdateSkin);
}

void ButtonSkinSwitcherByAds::WhenDisabled() {
    CancelCall(&ButtonSkinSwitcherByAds::UpdateSkin);
}

void ButtonSkinSwitcherByAds::UpdateSkin() {
    if (Target) {
        Target->SetSkin(Ads::CanShowAds(false) ? HasAds : NoAds);
    }
}

}
