/*
 * Ties a counter's Refresh to the event its subclass names through Changed, from enabling until
 * disabling or destruction.
 */
#include "modes/mining/idle_miner/ui/IdleMinerCounterDisplay.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(IdleMinerCounterDisplay, RefreshableUI) {
    FIELD(ValueField);
}

void IdleMinerCounterDisplay::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    // With no component at this moment nothing is subscribed, and it is not tried again until the
    // next enabling.
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        Changed(*component).Add(this, &IdleMinerCounterDisplay::Refresh);
    }
}

void IdleMinerCounterDisplay::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    Unsubscribe();
}

void IdleMinerCounterDisplay::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    Unsubscribe();
}

void IdleMinerCounterDisplay::Unsubscribe() {
    // Looked up again rather than remembered, as the component may be gone by now.
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        Changed(*component).Remove(this, &IdleMinerCounterDisplay::Refresh);
    }
}

}
