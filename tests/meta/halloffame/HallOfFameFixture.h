#pragma once

#include "core/services/TimeController.h"
#include "meta/events/cascade_season/CascadeSeasonConfig.h"
#include "meta/halloffame/HallOfFameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {

/// The league seasons that the hall of fame looks back on, and a profile "me" over them, the hall and a wallet.
class HallOfFameFixture : public EngineTest {
protected:
    static constexpr int Now = 1772445600;
    static constexpr int SeasonLength = 1000;

    ~HallOfFameFixture() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// Seasons of SeasonLength back to back from season 0, with that one running now on the server's clock.
    void RunSeason(int running) {
        Season->Enabled = true;
        Season->StartNum = 0;
        Season->StartTime = Now - running * SeasonLength - 10;
        Season->Interval = SeasonLength;
        Season->Duration = SeasonLength;
        TimeController::Instance().SetServerTimestamp(Now);
        RunFrames();
    }

    /// The profile, loaded, made current and started.
    void StartProfile() {
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Season, Hall, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
    }

    Ref<CascadeSeasonConfig> Season = New<CascadeSeasonConfig>();
    Ref<HallOfFameConfig> Hall = New<HallOfFameConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

}
