#pragma once

#include "core/services/TimeController.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "support/EngineTest.h"

namespace game {

/// The tower-defence event's runs of 100,000 s every 200,000 s, numbered from 1, the running one begun 100 s before
/// Now, paid in the event's coin. A test fills in the rest and then makes its current profile with MakeProfile.
class TurrholdLaunchTest : public EngineTest {
protected:
    static constexpr int Now = 1772445600;
    static constexpr int RunLength = 100000;

    TurrholdLaunchTest() {
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 100;
        Event->Interval = 2 * RunLength;
        Event->Duration = RunLength;
        Event->CoinsResource = Coin;
    }

    ~TurrholdLaunchTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// Sets the clock to Now, then makes and loads the current profile of these configurations.
    void MakeProfile(const ProfileConfigs& configs) {
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    TurrholdComponent& Turrhold() const { return Profile->Turrhold(); }

    Ref<TurrholdConfig> Event = New<TurrholdConfig>();
    Ref<MetaResourceTurrholdCoinConfig> Coin = New<MetaResourceTurrholdCoinConfig>();
    Ref<PlayerProfile> Profile;
};

}
