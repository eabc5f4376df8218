#pragma once

#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// The maze's button in the main menu: shown while a launch runs and its end still lies ahead, it
/// counts the launch down and opens the maze scene.
class MazeButtonDelegate final : public EventActiveByTimeButton::IDelegate {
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
