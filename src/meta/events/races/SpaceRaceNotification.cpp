/*
 * Decides whether the space race's badge condition is met; without a loaded profile it is not.
 */
#include "meta/events/races/SpaceRaceNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/events/races/SpaceRaceComponent.h"

namespace game {

DESCRIBE(SpaceRaceNotification, NotificationConditions::INotificationCondition) {}

bool SpaceRaceNotification::IsMet() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    if (!race) {
        return false;
    }
    // Refreshed first, since the checks below depend on whether the event is active.
    race->RefreshEventActivity();
    return race->CanStart() || race->HasUnclaimedReward() || race->IsFailedWindow();
}

}
