#pragma once

#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "support/EngineTest.h"

namespace game {

/// An idle-miner event whose launch, a week long, was scheduled to begin 100 s before Now, and the current profile
/// that holds it. A test sets the configuration further, then starts the profile; the clock stands at Now from then.
class IdleMinerLaunchTest : public EngineTest {
protected:
    static constexpr int Now = 1772445600;
    static constexpr int LaunchLength = 604800;

    IdleMinerLaunchTest();
    ~IdleMinerLaunchTest() override;

    /// Sets the clock to Now, loads the profile, makes it current and starts its game. The launch itself is left to
    /// the first refresh of the event.
    void StartProfile();
    static void SetClock(int timestamp);
    IdleMinerComponent& Miner() const { return Profile->IdleMiner(); }

    Ref<IdleMinerConfig> Config = New<IdleMinerConfig>();
    Ref<LeagueConfig> Leagues = New<LeagueConfig>();
    Ref<MailboxConfig> Mail = New<MailboxConfig>();
    Ref<MetaResourcesConfig> WalletConfig = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

}
