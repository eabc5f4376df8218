/*
 * Decides whether the crazy race's badge shows, from the current player's race.
 */
#include "meta/events/races/CrazyRaceNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/races/CrazyRaceComponent.h"

namespace game {

DESCRIBE(CrazyRaceNotification, NotificationConditions::INotificationCondition) {}

bool CrazyRaceNotification::IsMet() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    if (!race) {
        return false;
    }
    // Refreshed first, so the checks below judge the event's present activity.
    race->RefreshEventActivity();
    return race->CanStart() || race->HasUnclaimedReward() || race->IsFailedWindow();
}

}
