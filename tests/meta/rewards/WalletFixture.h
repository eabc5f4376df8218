#pragma once

#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "support/EngineTest.h"

namespace game {

/// A profile of its own, whose wallet knows two resources made in place: tickets and dice.
class WalletFixture : public EngineTest {
protected:
    WalletFixture();

    ResourcesComponent& Wallet() const { return Profile->Resources(); }
    /// A profile built from a copy of this one's saved record.
    Ref<PlayerProfile> Reload();

    static Ref<MetaResourceConfig> MakeResource(const std::string& path);

    Ref<MetaResourceConfig> Tickets = MakeResource("Resources/Tickets");
    Ref<MetaResourceConfig> Dice = MakeResource("Resources/Dice");
    Ref<MetaResourcesConfig> Config = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

}
