#pragma once

#include "meta/events/races/RaceStartScreen.h"
#include "meta/events/races/SpaceRaceComponent.h"
#include "meta/events/races/SpaceRaceOpener.h"

namespace game {

class Text;

/// The space race's invitation to the current stage: which stage it is, what winning it gives and how long the event
/// has left; its button starts the stage and opens the stage's race screen.
class SpaceRaceStartUI final : public RaceStartScreen<SpaceRaceComponent, SpaceRaceOpener> {
public:
    Handle<Text> StageText;

private:
    DESCRIBED;

    void ShowInvitation(SpaceRaceComponent& race) override;
};

}
