/*
 * Fills in a missing image and sprite at creation, then picks the sprite each time it is enabled.
 */
#include "meta/ads/SpriteSwitcherBySkipAds.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/ads/Ads.h"

namespace game {

DESCRIBE(SpriteSwitcherBySkipAds, Component) {
    FIELD(Image).Optional();
    FIELD(HasAds).Optional();
    FIELD(SkipAds);
}

void SpriteSwitcherBySkipAds::WhenCreated() {
    if (!Image) {
        Image = GetComponent<engine::Image>();
    }
    // Must be read before WhenEnabled first sets a sprite, or the original one would be lost.
    if (!HasAds && Image) {
        HasAds = Image->GetSprite();
    }
}

void SpriteSwitcherBySkipAds::WhenEnabled() {
    if (Image) {
        Image->SetSprite(Ads::SkipAds() ? SkipAds : HasAds);
    }
}

}
