#pragma once

#include "core/services/TimeController.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

/// A current profile whose virus-lab event runs, on a trusted clock the test moves by hand. The lab's objects reach it
/// as the running game's objects do, through the current player.
class VirusLabProfileFixture {
public:
    static constexpr int Now = 1772445600;

    Ref<VirusLabConfig> Event = New<VirusLabConfig>();
    Ref<PlayerProfile> Profile;

    VirusLabProfileFixture() {
        Event->Enabled = true;
        Event->StartNum = 1;
        Event->StartTime = Now - 100;
        Event->Interval = 200000;
        Event->Duration = 100000;
        VirusLabConfig::Map map;
        map.LandscapeName = "Lab";
        Event->Maps.push_back(map);
    }

    ~VirusLabProfileFixture() {
        IGetCurrentPlayer::SetProfile(nullptr);
        TimeController::Instance().SetServerTimestamp(0);
    }

    /// Call once the configuration is set: the profile is made, started and its event activated.
    void StartEvent() {
        TimeController::Instance().SetServerTimestamp(Now);
        const ProfileConfigs configs{Event, New<LeagueConfig>(), New<MailboxConfig>(), New<MetaResourcesConfig>()};
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), configs);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Profile->GameStart();
        Profile->BeforeMainMenuLoaded();
    }

    static void SetClock(int timestamp) { TimeController::Instance().SetServerTimestamp(timestamp); }

    VirusLabComponent& VirusLab() const { return Profile->VirusLab(); }
};

}
