/*
 * Describes the clan market's types to reflection, registers the component under its profile key
 * and links the provider to it.
 */
#include "meta/shop/ClanMarketComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileComponentList.h"

namespace game {

DESCRIBE(ClanMarketConfig, CommonMarketConfig) {}

DESCRIBE(ClanMarketComponent::Model, CommonMarketModel) {}

DESCRIBE(ClanMarketProvider, CommonMarketProvider) {}

PROFILE_COMPONENT_WITH_MODEL(ClanMarket, ClanMarketComponent, "ClanMarket");

// Looks the profile up at each call, so the provider keeps no market reference.
CommonMarketComponent& ClanMarketProvider::Market() const {
    return IGetCurrentPlayer::Profile()->ClanMarket();
}

}
