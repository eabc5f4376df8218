#pragma once

#include "meta/events/races/CrazyRaceComponent.h"
#include "meta/events/races/CrazyRaceOpener.h"
#include "meta/events/races/RaceStartScreen.h"

namespace game {

/// The crazy race's invitation: what the places win, how many levels to climb and how long the event has left; its
/// button starts a race and opens the race screen.
class CrazyRaceStartUI final : public RaceStartScreen<CrazyRaceComponent, CrazyRaceOpener> {
private:
    DESCRIBED;

    void ShowInvitation(CrazyRaceComponent& race) override;
};

}
