/*
 * Picks the sprite each time the component is enabled; a change in between shows only at the next
 * enabling.
 */
#include "meta/ads/SpriteSwitcherByAds.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/ads/Ads.h"

namespace game {

DESCRIBE(SpriteSwitcherByAds, Component) {
    FIELD(Image);
    FIELD(HasAds);
    FIELD(NoAds);
}

void SpriteSwitcherByAds::WhenEnabled() {
    if (Image) {
        Image->SetSprite(Ads::CanShowAds(false) ? HasAds : NoAds);
    }
}

}
