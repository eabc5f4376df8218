/*
 * Sets up and takes down the scheduled launch, the current profile and the server clock that the
 * idle-miner tests share.
 */
#include "modes/mining/idle_miner_fixture/IdleMinerLaunchTest.h"

#include "core/services/TimeController.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/ProfileModel.h"
#include "modes/mining/idle_miner/IdleMiner.h"

namespace game {

IdleMinerLaunchTest::IdleMinerLaunchTest() {
    Config->Enabled = true;
    Config->StartNum = 1;
    Config->StartTime = Now - 100;
    Config->Interval = 7 * LaunchLength;
    Config->Duration = LaunchLength;
}

IdleMinerLaunchTest::~IdleMinerLaunchTest() {
    // The mine, the current profile and the clock outlive a test object, so each is reset here for
    // the next test.
    IdleMiner::Dispose();
    IGetCurrentPlayer::SetProfile(nullptr);
    TimeController::Instance().SetServerTimestamp(0);
}

void IdleMinerLaunchTest::StartProfile() {
    // The clock is set first, so that loading and the game's start already happen at Now.
    SetClock(Now);
    Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config, Leagues, Mail, WalletConfig});
    Profile->Load();
    IGetCurrentPlayer::SetProfile(Profile);
    Profile->GameStart();
}

void IdleMinerLaunchTest::SetClock(int timestamp) {
    TimeController::Instance().SetServerTimestamp(timestamp);
    RunFrames();
}

}
