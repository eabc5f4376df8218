#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// The lab event's button in the main menu: shown while a run is active and its end still ahead, it counts
/// down the run and opens the event's scene.
class VirusLabButtonDelegate final : public EventActiveByTimeButton::IDelegate {
public:
    void RefreshEvent() override;
    bool IsButtonVisible() override;
    void OpenEvent() override;
    std::string GetTimerText() override;
    Ref<engine::Sprite> GetIcon() override { return nullptr; }
    float GetProgressValue() override { return 0.0f; }
    std::string GetProgressText() override { return {}; }
};

}
