/*
 * Stores the callback and id of a show without contacting an ad network; an interstitial request
 * also logs an error.
 */
#include "meta/ads/IronSourceAds.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IronSourceAds, BaseAds) {
    FIELD(AndroidKey);
}

void IronSourceAds::Show(const std::string& id, std::function<void(bool)> onCompleted, bool interstitial) {
    _onCompleted = std::move(onCompleted);
    _id = id;
    if (interstitial) {
        Log::Error("TODO interstitial not implemented");
    }
}

}
