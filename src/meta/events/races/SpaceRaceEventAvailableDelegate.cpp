/*
 * Answers whether the space race is available or active by asking the current player's component,
 * with false for both while no profile is loaded.
 */
#include "meta/events/races/SpaceRaceEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/races/SpaceRaceComponent.h"

namespace game {

DESCRIBE(SpaceRaceEventAvailableDelegate, IEventAvailableDelegate) {}

bool SpaceRaceEventAvailableDelegate::IsAvailable() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    return race && race->IsAvailable();
}

bool SpaceRaceEventAvailableDelegate::IsActive() {
    SpaceRaceComponent* race = SpaceRaceComponent::Current();
    return race && race->IsActive();
}

}
