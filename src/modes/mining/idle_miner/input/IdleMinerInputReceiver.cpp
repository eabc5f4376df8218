/*
 * Keeps the single receiver that idle-miner taps go to; a new registration replaces the former
 * one.
 */
#include "engine/object/Statics.h"
#include "modes/mining/idle_miner/input/IIdleMinerInputReceiver.h"

namespace game {

Handle<IIdleMinerInputReceiver> IdleMinerInputReceiver::Active;

ON_RESET {
    IdleMinerInputReceiver::Active = nullptr;
}

void IdleMinerInputReceiver::Register(Handle<IIdleMinerInputReceiver> receiver) {
    Active = receiver;
}

void IdleMinerInputReceiver::Unregister(const IIdleMinerInputReceiver* receiver) {
    // A receiver already replaced must not clear its successor.
    if (Active.Get() == receiver) {
        Active = nullptr;
    }
}

}
