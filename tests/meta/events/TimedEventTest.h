#pragma once

#include "core/services/TimeController.h"
#include "engine/object/Ref.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

#include <utility>

namespace game {

/// The ground of a timed event's tests: the trusted clock, set from the test, and a current profile made of the
/// test's configurations; both are put back when the test ends. A launch begun by LaunchNow started 100 s before
/// Now and lasts LaunchLength.
class TimedEventTest : public EngineTest {
protected:
    static constexpr int Now = 1772445600;
    static constexpr int LaunchLength = 100000;  ///< Seconds.

    ~TimedEventTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// Trusted time, in seconds, and the frames that hear of it.
    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    /// Launches of the event's configuration: the launch startNum began 100 s before Now, and the next comes
    /// LaunchLength after its end.
    template <class Config>
    static void LaunchNow(Config& event, int startNum = 1) {
        event.Enabled = true;
        event.StartNum = startNum;
        event.StartTime = Now - 100;
        event.Interval = 2 * LaunchLength;
        event.Duration = LaunchLength;
    }

    /// At Now, a new profile of the configurations, loaded and current.
    void MakeProfile(ProfileConfigs configs) {
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), std::move(configs));
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    /// Past the end of the launch that LaunchNow began, and the main menu before it.
    void EndLaunch() {
        SetClock(Now - 100 + LaunchLength + 1);
        Profile->BeforeMainMenuLoaded();
    }

    Ref<PlayerProfile> Profile;
};

}
