#pragma once

#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/energy/EnergyConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "support/EngineTest.h"

namespace game {

/// A profile whose campaign has three preset levels, over a battle configuration whose enemy power grows by 10 a
/// level up to level 5 and by 20 from then on. Energy does not restore by itself.
class CampaignFixture : public EngineTest {
protected:
    CampaignFixture();

    /// A new profile over this fixture's configurations, loaded and started.
    Ref<PlayerProfile> MakeProfile(const Ref<ProfileModel>& model);

    Ref<EnemyPowerConfig> Power = New<EnemyPowerConfig>();
    Ref<BattleConfig> Config = New<BattleConfig>();
    Ref<LevelsConfig> Levels = New<LevelsConfig>();
    Ref<LevelsRewardConfig> Rewards = New<LevelsRewardConfig>();
    Ref<MainChainConfig> Chain = New<MainChainConfig>();
    Ref<EnergyConfig> Energy = New<EnergyConfig>();
    Ref<PlayerProfile> Profile;
};

}
