#pragma once

#include "core/services/TimeController.h"
#include "engine/reflect/Json.h"
#include "meta/profile/IGetCurrentPlayer.h"

namespace game {

class Battle;

/// Keeps the profile safe through the application's life: saves it locally when the application goes to the
/// background and before it quits, brings it up to date when the application comes back, and reports frames that
/// froze.
class ApplicationLifecycleHandler final : public TimeController::IHandler, public IGetCurrentPlayer {
public:
    static constexpr float MaxTimeFreezeInterval = 1.0f;  ///< Seconds; a longer frame is a freeze.

    /// Makes a new handler the clock's, in place of the one before.
    static TimeController& Init();

    void TrackTimeFreeze(float time) override;
    void OnAppPause() override;
    void OnApplicationReturnAfterPause(bool longPause) override;
    void OnAppQuit() override;

private:
    static void SampleBattleFrame();
    static void SendTimeFreeze(float time);
    static void AddBattleFields(engine::Json& parameters, const Battle& battle);
};

}
