/*
 * Answers both menu questions from the current player's lab component, looked up anew on each
 * call; without a component both answers are false.
 */
#include "modes/virus_lab/menu/VirusLabEventAvailableDelegate.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

DESCRIBE(VirusLabEventAvailableDelegate, IEventAvailableDelegate, IEventActiveDelegate) {}

bool VirusLabEventAvailableDelegate::IsAvailable() {
    VirusLabComponent* event = VirusLabComponent::Current();
    return event && event->IsAvailable();
}

bool VirusLabEventAvailableDelegate::IsActive() {
    VirusLabComponent* event = VirusLabComponent::Current();
    return event && event->IsActive();
}

}
