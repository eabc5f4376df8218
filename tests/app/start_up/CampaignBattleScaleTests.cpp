#include "app/level_run/LevelRun.h"
#include "app/start_up/SettledFrames.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "engine/scene/Scenes.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class CampaignBattleScaleTest : public EngineTest {
protected:
    CampaignBattleScaleTest() { Localization::LoadAtOnce(); }

    ~CampaignBattleScaleTest() override {
        Battle::Exit();
        Battle::Dispose();
    }
};

// Once the game has loaded, the enemies of a campaign battle are those of the campaign's own scale, fitted to the
// hero's power, on a plain level as on a boss level; the run's own balance was tuned for the battles before.
TEST_F(CampaignBattleScaleTest, ACampaignBattleMeetsTheEnemiesOfTheCampaignsScale) {
    Scenes::Load(Game::LoadingScene);
    RunSecondsSettled(1);
    MainChainComponent& chain = IGetCurrentPlayer::Profile()->MainChain();
    LevelRun& run = LevelRun::Install();
    for (const int level : {1, 3, 4}) {
        SCOPED_TRACE(level);
        run.Play(level);
        RunSecondsSettled(1);
        ASSERT_TRUE(Battle::Active && Battle::Active->Arena);
        const ArenaConfig::ScaleConfig& met = Battle::Active->Arena->Config->Scale;
        const ArenaConfig::ScaleConfig campaign = chain.GetArenaConfig(level, -1, false)->Scale;
        EXPECT_FLOAT_EQ(met.Hp, campaign.Hp);
        EXPECT_FLOAT_EQ(met.Damage, campaign.Damage);
        EXPECT_FLOAT_EQ(met.BossHp, campaign.BossHp);
        EXPECT_FLOAT_EQ(met.BossDamage, campaign.BossDamage);
        EXPECT_FLOAT_EQ(met.Amount, campaign.Amount);
        EXPECT_FLOAT_EQ(met.SpawnIntervalScale, campaign.SpawnIntervalScale);
        EXPECT_FLOAT_EQ(met.PowerUI, campaign.PowerUI);
    }
}

}
}
