#pragma once

#include "meta/events/races/RaceButtonDelegate.h"

namespace game {

class CrazyRaceComponent;

/// The crazy race's button in the main menu: shown while a race can start, runs or waits for its rewards; it tells
/// the race's state or the time left, the player's medal and whether a bot just overtook the player.
class CrazyRaceButtonDelegate final : public RaceButtonDelegate<CrazyRaceComponent> {
public:
    void OpenEvent() override;
    std::string GetTimerText() override;
    Ref<engine::Sprite> GetIcon() override;
    Ref<engine::Sprite> GetPlaceMedal() override;

private:
    DESCRIBED;
};

}
