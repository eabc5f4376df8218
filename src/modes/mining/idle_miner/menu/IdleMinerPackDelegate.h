#pragma once

#include "meta/events/buttons/EventPackDelegateOf.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"

namespace game {

/// The idle-miner event's discount pack: the pack of the launch, its time left, its popup and its daily gift.
class IdleMinerPackDelegate final : public EventPackDelegateOf<IdleMinerComponent, IdleMinerPackDelegate> {};

}
