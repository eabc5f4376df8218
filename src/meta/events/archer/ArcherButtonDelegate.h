#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// The archer event's button in the main menu: shown while a launch is active and its end still ahead, it counts
/// counts the launch down and opens the event screen.
class ArcherButtonDelegate final : public EventActiveByTimeButton::IDelegate {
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
