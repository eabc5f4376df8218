/*
 * Links the player's profile to the choice of a shout, by the current moment and campaign level.
 */
#include "meta/shouts/HeroShoutsComponent.h"

#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shouts/HeroSingleShoutConfig.h"

namespace game {

PROFILE_COMPONENT(HeroShouts, HeroShoutsComponent);

void HeroShoutsComponent::GameStart() {
    // Recorded even without a config, in which case no shout is drawn.
    CurrentMoment = HeroShoutMoment::GameStarted;
    if (Config()) {
        Config()->CheckCached();
    }
}

Ref<HeroSingleShoutConfig> HeroShoutsComponent::GetRandomShout() {
    if (!Config()) {
        return nullptr;
    }
    return Config()->GetRandomShoutFor(CurrentMoment, MainChain().Level());
}

}
