#pragma once

#include "modes/menu/TimedModeButtonDelegate.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"

namespace game {

/// The idle-miner event's button in the main menu: shown while a launch is active and its end still ahead, it counts
/// down the launch and opens the event's scene.
class IdleMinerButtonDelegate final : public TimedModeButtonDelegate<IdleMinerComponent> {
public:
    void OpenEvent() override;
};

}
