#pragma once

#include "modes/menu/TimedModeButtonDelegate.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

namespace game {

/// The lab event's button in the main menu: shown while a run is active and its end still ahead, it counts
/// down the run and opens the event's scene.
class VirusLabButtonDelegate final : public TimedModeButtonDelegate<VirusLabComponent> {
public:
    void OpenEvent() override;
};

}
