#include "meta/ads/SpriteSwitcherBySkipAds.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "meta/ads/Ads.h"

namespace game {

DESCRIBE(SpriteSwitcherBySkipAds, Component) {
    FIELD(Image);
    FIELD(HasAds);
    FIELD(SkipAds);
}

void SpriteSwitcherBySkipAds::WhenEnabled() {
    if (Image) {
        Image->SetSprite(Ads::SkipAds() ? SkipAds : HasAds);
    }
}

}
