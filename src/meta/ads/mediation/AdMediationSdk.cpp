#include "meta/ads/mediation/AdMediationSdk.h"

#include "engine/object/Statics.h"
#include "meta/ads/mediation/StandInAdMediation.h"

namespace game {

namespace {

Ref<AdMediationSdk> installed;

}

// Drops the service on a reset, so that the next Instance call creates a new one.
ON_RESET {
    installed = nullptr;
}

AdMediationSdk& AdMediationSdk::Instance() {
    if (!installed) {
        installed = New<StandInAdMediation>();
    }
    return *installed;
}

void AdMediationSdk::Install(Ref<AdMediationSdk> sdk) {
    installed = std::move(sdk);
}

}
