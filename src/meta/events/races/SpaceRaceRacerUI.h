#pragma once

#include "meta/events/races/RaceRacerUI.h"

namespace game {

/// One racer of the space race's screen: a rocket that glides up its track, its pilot's face, name and level, the
/// leader's medal, and at the top the stage's chest.
class SpaceRaceRacerUI final : public RaceRacerUI {
private:
    DESCRIBED;
};

}
