#pragma once

#include "engine/scene/Routine.h"
#include "meta/events/buttons/EventButtonDelegateOf.h"
#include "meta/events/frontier/FrontierComponent.h"

namespace game {

/// The frontier event's button in the main menu: shown while a launch is active and its end ahead, it counts down
/// the launch, wears the season's view and opens the frontier screen behind the loading screen.
class FrontierButtonDelegate final : public EventButtonDelegateOf<FrontierComponent> {
public:
    /// Real seconds the loading screen stays over the freshly opened screen.
    static constexpr float OpenHoldSeconds = 0.3f;

    void OpenEvent() override;
    Handle<SceneObject> GetView() override;

    /// Shows the frontier screen between the loading screen's show and hide.
    static Routine OpenRoutine();
};

}
