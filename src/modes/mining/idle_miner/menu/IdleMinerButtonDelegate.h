#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// The idle-miner event's button in the main menu: shown while a launch is active and its end still ahead, it counts
/// down the launch and opens the event's scene.
class IdleMinerButtonDelegate final : public EventActiveByTimeButton::IDelegate {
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
