/*
 * Sets its object's active state once, at creation, and does not follow later changes.
 */
#include "meta/ads/HideIfNoAds.h"

#include "engine/reflect/Describe.h"
#include "meta/ads/Ads.h"

namespace game {

DESCRIBE(HideIfNoAds, Component) {}

void HideIfNoAds::WhenCreated() {
    SetActive(Ads::CanShowAds(false));
}

}
