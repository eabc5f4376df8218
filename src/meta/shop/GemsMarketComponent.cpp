/*
 * Describes the gems market's types for reflection and registers its component with the profile.
 * The provider looks the market up through the current profile on each call.
 */
#include "meta/shop/GemsMarketComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileComponentList.h"

namespace game {

DESCRIBE(GemsMarketConfig, CommonMarketConfig) {}

DESCRIBE(GemsMarketComponent::Model, CommonMarketModel) {}

DESCRIBE(GemsMarketProvider, CommonMarketProvider) {}

PROFILE_COMPONENT_WITH_MODEL(GemsMarket, GemsMarketComponent, "GemsMarket");

CommonMarketComponent& GemsMarketProvider::Market() const {
    return IGetCurrentPlayer::Profile()->GemsMarket();
}

}
