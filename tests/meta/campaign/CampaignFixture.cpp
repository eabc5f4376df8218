/*
 * Fills the shared configurations with small round numbers, installs the battle configuration
 * globally and builds a profile over the rest. The profile comes last, because MakeProfile loads
 * and starts it at once and the configurations must be complete by then.
 */
#include "meta/campaign/CampaignFixture.h"

#include "battle/runtime/core/Battle.h"
#include "meta/profile/ProfileModel.h"

namespace game {

CampaignFixture::CampaignFixture() {
    Power->FirstLevelPower = 100.0f;
    Power->BalanceCoeff = 100.0f;
    Power->GlobalHPScale = 2.0f;
    Power->PowerUIStep = 1;
    Power->MaxLevelDiffForPowerCalculation = 3;
    Power->PowerThresholds = {{.Level = 1, .PowerCoeff = 1.0f, .ScalePerLevel = 10.0f},
                              {.Level = 5, .PowerCoeff = 1.0f, .ScalePerLevel = 20.0f}};
    Power->LevelOffsets = {{.Level = 0, .Hard = 2, .ExtremelyHard = 4, .Boss = 6}};
    Config->EnemyPowerDefault = Power;
    Config->Layers.Enemy = 9;
    Config->Layers.EnemyNoCollision = 14;
    Battle::SetConfig(Config);
    // The three levels share an arena and differ only in their spawn name, so a test can tell them
    // apart by it.
    for (const char* spawn : {"SC_01", "SC_02", "SC_03"}) {
        LevelsConfig::LevelPreset preset;
        preset.ArenaName = "LS_01";
        preset.SpawnName = spawn;
        Levels->LevelPresets.push_back(preset);
    }
    // Presets are indexed from 0 and levels from 1, so index 2 makes level 3 the boss level.
    Levels->LevelPresets[2].Type = LevelType::Boss;
    Rewards->LoseGoldRewardPenaltyCoeffitient = 0.5f;
    Chain->Levels = Levels;
    Chain->Rewards = Rewards;
    Chain->CompletedLevelsHistorySize = 2;
    Energy->MaxEnergyBase = 30;
    Profile = MakeProfile(New<ProfileModel>());
}

Ref<PlayerProfile> CampaignFixture::MakeProfile(const Ref<ProfileModel>& model) {
    Ref<PlayerProfile> profile = New<PlayerProfile>("Local", model, ProfileConfigs{Chain, Energy});
    profile->Load();
    profile->GameStart();
    return profile;
}

}
