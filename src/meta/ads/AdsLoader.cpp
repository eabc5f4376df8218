/*
 * Brings an ad agent into use when its component is created, initialising the agent before handing
 * it to the Ads facade.
 */
#include "meta/ads/AdsLoader.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/ads/Ads.h"
#include "meta/ads/BaseAds.h"

namespace game {

DESCRIBE(AdsLoader, Component) {
    FIELD(Agent).Optional();
}

void AdsLoader::WhenCreated() {
    if (Ads::Inited()) {
        SetActive(false);
        Destroy(GetSceneObject());
        return;
    }
    // An agent set on the field wins over one found on the same object.
    Handle<BaseAds> agent = Agent ? Agent : GetComponent<BaseAds>();
    if (!agent) {
        return;
    }
    agent->Init();
    Ads::Init(*agent);
}

}
