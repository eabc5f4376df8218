/*
 * Answers whether the main shop's badge should be lit, asking the current player's shop config for
 * either the general or the ads condition.
 */
#include "meta/shop/MainShopNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/MainShopComponent.h"
#include "meta/shop/MainShopConfig.h"
#include "meta/shop/ShopsConfig.h"

#include <stdexcept>

namespace game {

DESCRIBE_ENUM(NotificationType, General, Ads);

DESCRIBE(MainShopNotification, NotificationConditions::INotificationCondition) {
    FIELD(Type);
}

bool MainShopNotification::IsMet() {
    // An enum field can hold a number outside its names; such a type is rejected before the
    // profile is looked up.
    if (Type != NotificationType::General && Type != NotificationType::Ads) {
        throw std::out_of_range("A main shop badge is general or for ads");
    }
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    const Ref<ShopsConfig> shops = profile ? profile->MainShop().Shops : nullptr;
    // No player or no shop config means no badge, not an error.
    if (!shops || !shops->MainShopConfig) {
        return false;
    }
    return Type == NotificationType::Ads ? shops->MainShopConfig->NeedShowAdsNotification()
                                         : shops->MainShopConfig->NeedShowNotification();
}

}
