/*
 * Stores what a show was asked for without contacting an ad service, and reports no ad as
 * available.
 */
#include "meta/ads/EngineAds.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(EngineAds, BaseAds) {
    FIELD(AdsId);
    FIELD(PlacementId);
}

void EngineAds::Show(const std::string& id, std::function<void(bool)> onCompleted, bool interstitial) {
    _onCompleted = std::move(onCompleted);
    _id = id;
    _loaded = false;
    if (interstitial) {
        Log::Error("TODO interstitial not implemented");
    }
}

bool EngineAds::Load() {
    // Refused while a load is under way, an ad is loaded or the callback of a show is held.
    if (_loading || _loaded || _onCompleted) {
        return false;
    }
    _loading = true;
    return true;
}

}
