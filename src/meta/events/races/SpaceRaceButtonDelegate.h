#pragma once

#include "meta/events/races/RaceButtonDelegate.h"

namespace game {

class SpaceRaceComponent;

/// The space race's button in the main menu: shown while a stage can start, runs or waits for its rewards; it wears
/// the stage's icon, tells the stage's state or the time left, shows the medal while the player leads and whether a
/// bot just overtook the player.
class SpaceRaceButtonDelegate final : public RaceButtonDelegate<SpaceRaceComponent> {
public:
    void OpenEvent() override;
    std::string GetTimerText() override;
    Ref<engine::Sprite> GetIcon() override;
    Ref<engine::Sprite> GetPlaceMedal() override;

private:
    DESCRIBED;
};

}
