#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// The cascade event's button in the main menu: the variant's icon, the time left of the launch and the bar of the
/// current stage, full while a reward waits; it opens the event's screen.
class CascadeButtonDelegate final : public EventActiveByTimeButton::IDelegate {
public:
    void RefreshEvent() override;
    bool IsButtonVisible() override;
    void OpenEvent() override;
    std::string GetTimerText() override;
    Ref<engine::Sprite> GetIcon() override;
    float GetProgressValue() override;
    std::string GetProgressText() override;
};

}
