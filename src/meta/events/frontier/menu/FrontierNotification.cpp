/*
 * Decides whether the event button wears its badge by asking the offer, treasury, competition and
 * battle pass parts in turn, stopping at the first that has something waiting.
 */
#include "meta/events/frontier/menu/FrontierNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartBattlePass.h"
#include "meta/events/frontier/FrontierPartCompetition.h"
#include "meta/events/frontier/FrontierPartOffer.h"
#include "meta/events/frontier/FrontierPartTreasury.h"
#include "meta/gates/FeatureConfig.h"

namespace game {

DESCRIBE(FrontierNotification, NotificationConditions::INotificationCondition) {}

bool FrontierNotification::IsMet() {
    FrontierComponent* event = FrontierComponent::Current();
    if (!event) {
        return false;
    }
    // Comes before the IsActive check so that the check sees the refreshed state.
    event->RefreshEventActivity();
    const Ref<FrontierConfig>& config = event->Config();
    // A configuration without a Feature counts as open.
    if (!config || (config->Feature && !config->Feature->IsUnlocked()) || !event->IsActive()) {
        return false;
    }
    return event->Offer().ClaimableDailyGifts() > 0 || event->Treasury().AvailableCount() > 0 ||
           event->Competition().HasToCollect() || event->BattlePass().HasToCollect() ||
           event->BattlePass().HasUnseenSale();
}

}
