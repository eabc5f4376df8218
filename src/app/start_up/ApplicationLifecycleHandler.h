#pragma once

#include "core/services/TimeController.h"

namespace game {

/// Keeps the profile safe through the application's life: saves it locally when the application goes to the
/// background and before it quits, and brings it up to date when the application comes back.
class ApplicationLifecycleHandler final : public TimeController::IHandler {
public:
    void TrackTimeFreeze(float time) override {}
    void OnAppPause() override;
    void OnApplicationReturnAfterPause(bool longPause) override;
    void OnAppQuit() override;
};

}
