#pragma once

#include "modes/menu/TimedModeButtonDelegate.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

/// The tower-defence event's button in the main menu: shown while a run is active and its end still ahead, it counts
/// down the run and opens the event's scene.
class TurrholdButtonDelegate final : public TimedModeButtonDelegate<TurrholdComponent> {
public:
    void OpenEvent() override;
};

}
