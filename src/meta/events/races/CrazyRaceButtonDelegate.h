#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// The crazy race's button in the main menu: shown while a race can start, runs or waits for its rewards; it tells
/// the race's state or the time left, the player's medal and whether a bot just overtook the player.
class CrazyRaceButtonDelegate final : public EventActiveByTimeButton::IDelegate {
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
