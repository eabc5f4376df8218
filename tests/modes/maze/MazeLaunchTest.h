#pragma once

#include "core/services/TimeController.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/maze/state/MazeComponent.h"
#include "support/EngineTest.h"

namespace game {

/// The maze's weekly launches every seven weeks, numbered from 1, the running one begun 100 s before Now. A test
/// fills in the rest of the event's configuration and then calls StartProfile for a current profile that holds it.
class MazeLaunchTest : public EngineTest {
protected:
    static constexpr int Now = 1776074400;
    static constexpr int LaunchLength = 604800;

    MazeLaunchTest() {
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 100;
        Event->Interval = 7 * LaunchLength;
        Event->Duration = LaunchLength;
    }

    ~MazeLaunchTest() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// Sets the clock to Now, then makes, loads and starts the current profile.
    void StartProfile() {
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Event, Leagues, Mail, WalletConfig});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
    }

    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    MazeComponent& Maze() const { return Profile->Maze(); }

    Ref<MazeConfig> Event = New<MazeConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

}
