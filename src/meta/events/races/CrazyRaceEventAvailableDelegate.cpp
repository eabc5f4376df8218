/*
 * Answers whether the crazy race is available or active by asking the current player's race, and
 * says no to both while no profile is loaded.
 */
#include "meta/events/races/CrazyRaceEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/races/CrazyRaceComponent.h"

namespace game {

DESCRIBE(CrazyRaceEventAvailableDelegate, IEventAvailableDelegate) {}

bool CrazyRaceEventAvailableDelegate::IsAvailable() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    return race && race->IsAvailable();
}

bool CrazyRaceEventAvailableDelegate::IsActive() {
    CrazyRaceComponent* race = CrazyRaceComponent::Current();
    return race && race->IsActive();
}

}
