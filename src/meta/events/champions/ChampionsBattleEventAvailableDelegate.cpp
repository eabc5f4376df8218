/*
 * Answers availability and activity queries for the champions event by asking the current player's
 * component, looked up afresh on each call; with no component, as while no profile is loaded, both
 * answers are false.
 */
#include "meta/events/champions/ChampionsBattleEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/events/champions/ChampionsBattleComponent.h"

namespace game {

DESCRIBE(ChampionsBattleEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}

bool ChampionsBattleEventAvailableDelegate::IsAvailable() {
    ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    return event && event->IsAvailable();
}

bool ChampionsBattleEventAvailableDelegate::IsActive() {
    const ChampionsBattleComponent* event = ChampionsBattleComponent::Current();
    return event && event->IsActive();
}

}
