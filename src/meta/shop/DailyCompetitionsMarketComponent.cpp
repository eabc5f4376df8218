/*
 * Binds the daily-competitions market to the shared market code: it registers the types, attaches
 * the component to the profile and gives the market screens access to it.
 */
#include "meta/shop/DailyCompetitionsMarketComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileComponentList.h"

namespace game {

DESCRIBE(DailyCompetitionsMarketConfig, CommonMarketConfig) {}

DESCRIBE(DailyCompetitionsMarketComponent::Model, CommonMarketModel) {}

DESCRIBE(DailyCompetitionsMarketProvider, CommonMarketProvider) {}

PROFILE_COMPONENT_WITH_MODEL(DailyCompetitionsMarket, DailyCompetitionsMarketComponent, "DailyCompetitionsMarket");

// Call only while a current profile is set, since it is dereferenced without a test.
CommonMarketComponent& DailyCompetitionsMarketProvider::Market() const {
    return IGetCurrentPlayer::Profile()->DailyCompetitionsMarket();
}

}
