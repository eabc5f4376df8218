/*
 * The common ground of the friends tests: a loaded and started profile with friends, weekly race,
 * mailbox and resource configurations, on a clock that the tests control. The constructor fills
 * the configurations, sets the clock and only then starts the profile, so everything in it begins
 * at Now. Derived fixtures may go on changing the configurations, because the profile shares them
 * by reference. The destructor takes back the global profile and clock.
 */
#pragma once

#include "core/services/TimeController.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/friends/FriendsConfig.h"
#include "meta/friends/FriendsWeeklyEventComponent.h"
#include "meta/friends/FriendsWeeklyEventConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "support/EngineTest.h"

#include <string>

namespace game {

/// A current profile with friends of five gifts a day and a weekly race that runs now, on a clock of its own.
class FriendsTestProfile : public EngineTest {
protected:
    // The server time, in seconds, at which each test starts.
    static constexpr int Now = 1772445600;

    FriendsTestProfile() {
        Friends->MaxEnergy = 5;
        Friends->MaxFriends = 30;
        Friends->Days = "friends.seen.days";
        Weekly->Enabled = true;
        Weekly->StartNum = 1;
        // The first race began 100 seconds before Now. Interval and duration are both one week, so
        // the next race follows without a gap.
        Weekly->StartTime = Now - 100;
        Weekly->Interval = 604800;
        Weekly->Duration = 604800;
        // Set before the profile is created, so that its start already sees this time and not the
        // machine's.
        SetClock(Now);
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Friends, Weekly, Mail, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
    }
    ~FriendsTestProfile() override {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    // Moves the server clock and runs one frame, so that whatever follows the time has caught up
    // when the call returns.
    static void SetClock(int timestamp) {
        TimeController::Instance().SetServerTimestamp(timestamp);
        RunFrames();
    }

    FriendsComponent& FriendsData() const { return Profile->Friends(); }
    FriendsWeeklyEventComponent& Race() const { return Profile->FriendsWeeklyEvent(); }

    void SetCampaignLevel(int level) const {
        // Writes the level straight into the saved state, so no levels have to be played. The cast
        // relies on SavedData being the main chain's Model.
        static_cast<MainChainComponent::Model&>(*Profile->MainChain().SavedData()).Level = level;
    }

    /// A friend's card as the server last sent it, at that campaign level.
    static Ref<PublicPlayerInfo> Card(const std::string& id, int level = 0) {
        Ref<PublicPlayerInfo> card = New<PublicPlayerInfo>();
        card->PlayfabId = id;
        card->Statistics.Level = level;
        card->SyncTimestamp = -1;
        return card;
    }

    // The configurations are members with initialisers, so they exist before the constructor's
    // body fills them and hands them to the profile.
    Ref<FriendsConfig> Friends = New<FriendsConfig>();
    Ref<FriendsWeeklyEventConfig> Weekly = New<FriendsWeeklyEventConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

}
