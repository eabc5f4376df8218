#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// The space race's button in the main menu: shown while a stage can start, runs or waits for its rewards; it wears
/// the stage's icon, tells the stage's state or the time left, shows the medal while the player leads and whether a
/// bot just overtook the player.
class SpaceRaceButtonDelegate final : public EventActiveByTimeButton::IDelegate {
public:
    void RefreshEvent() override;
    bool IsButtonVisible() override;
    void OpenEvent() override;
    bool CanOpenOffline() override { return false; }
    std::string GetTimerText() override;
    Ref<engine::Sprite> GetIcon() override;
    float GetProgressValue() override { return 0.0f; }
    std::string GetProgressText() override { return {}; }
    std::string GetTooltipText() override;
    Ref<engine::Sprite> GetPlaceMedal() override;
    bool HasNotification() override;

private:
    DESCRIBED;
};

}
