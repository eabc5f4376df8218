#pragma once

#include "engine/scene/Routine.h"
#include "meta/events/buttons/EventActiveByTimeButton.h"

namespace game {

/// The frontier event's button in the main menu: shown while a launch is active and its end ahead, it counts down
/// the launch, wears the season's view and opens the frontier screen behind the loading screen.
class FrontierButtonDelegate final : public EventActiveByTimeButton::IDelegate {
public:
    /// Real seconds the loading screen stays over the freshly opened screen.
    static constexpr float OpenHoldSeconds = 0.3f;

    void RefreshEvent() override;
    bool IsButtonVisible() override;
    void OpenEvent() override;
    std::string GetTimerText() override;
    Ref<engine::Sprite> GetIcon() override { return nullptr; }
    Handle<SceneObject> GetView() override;
    float GetProgressValue() override { return 0.0f; }
    std::string GetProgressText() override { return {}; }

    /// Shows the frontier screen between the loading screen's show and hide.
    static Routine OpenRoutine();
};

}
