#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/modes/traveling/EnemyViewInTraveling.h"
#include "meta/modes/traveling/HeroViewInTraveling.h"
#include "meta/modes/traveling/TravelingBattleUI.h"
#include "meta/modes/traveling/TravelingConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A road of a 10-second journey whose enemies walk 2 seconds from x 6 to x -1, and a hero without weapons, who
/// therefore swings for 0.3 seconds.
class TravelingBattleUITest : public EngineTest {
protected:
    TravelingBattleUITest() {
        Config->TravelingTime = 10;
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Road = SpawnWith<TravelingBattleUI>(R"({ "Name": "Road",
          "TravelingBattleUI": { "HeroView": "Hero", "EnemyViewTemplate": "Enemy", "FirstSpawnTime": 1,
            "LastSpawnTimeOffset": 1, "SpawnInterval": [2, 2] },
          "Children": [
            { "Name": "Hero", "HeroViewInTraveling": { "ShootPoint": "KillPoint" } },
            { "Name": "SpawnPoint", "Position": [6, 0] },
            { "Name": "KillPoint", "Position": [-1, 0] },
            { "Name": "Enemy", "EnemyViewInTraveling": { "EnemySpawnPoint": "SpawnPoint", "EnemyKillPoint": "KillPoint",
              "SpawnToKillEnemyTime": 2 } } ] })");
    }
    ~TravelingBattleUITest() override { IGetCurrentPlayer::SetProfile({}); }

    /// Frames of the window, which drives the road.
    void Travel(float seconds) const {
        for (float elapsed = 0.0f; elapsed < seconds - 0.001f; elapsed += engine::Time::Delta()) {
            RunFrames();
            Road->DoUpdate();
        }
    }

    Ref<TravelingConfig> Config = New<TravelingConfig>();
    Ref<PlayerProfile> Profile;
    Handle<TravelingBattleUI> Road;
};

TEST_F(TravelingBattleUITest, EnemiesComeOnTheScheduleAndShareTheGoldEvenly) {
    EXPECT_FALSE(Road->EnemyViewTemplate->GetSceneObject().IsActiveSelf()) << "the template stays hidden";
    Road->StartTraveling(1001);

    ASSERT_EQ(Road->Spawns.size(), 4u);
    const std::vector<float> times = {1, 3, 5, 7};
    for (size_t index = 0; index < times.size(); ++index) {
        EXPECT_FLOAT_EQ(Road->Spawns[index].SpawnTime, times[index]);
        EXPECT_EQ(Road->Spawns[index].GoldReward, 250);
    }
    Travel(1.1f);
    ASSERT_EQ(Road->EnemyViews.size(), 1u);
    EXPECT_EQ(Road->Spawns.size(), 3u);
    EXPECT_NEAR(Road->EnemyViews[0]->GetTransform().LocalPosition().X, 6.0f - 3.5f * 0.1f, 0.1f);
}

TEST_F(TravelingBattleUITest, TheHeroStrikesAsLateAsItsBlowTakesAndTheEnemyFallsAtTheKillPoint) {
    Road->StartTraveling(1001);
    Travel(1.0f + 1.6f);
    const Handle<EnemyViewInTraveling> enemy = Road->EnemyViews.at(0);
    EXPECT_FALSE(enemy->WasAttacked) << "0.4 s before the kill point is too early for a 0.3 s swing";
    Travel(0.15f);
    EXPECT_TRUE(enemy->WasAttacked);
    EXPECT_FALSE(enemy->WasDropRewards);
    Travel(0.3f);
    EXPECT_TRUE(enemy->WasDropRewards);
    EXPECT_EQ(enemy->IsCompleted(), EnemyViewInTraveling::DeathTime() <= 0.1f);
    // It dissolves for the battle's death time, then leaves the road.
    Travel(EnemyViewInTraveling::DeathTime());
    EXPECT_FALSE(enemy);
    EXPECT_EQ(Road->EnemyViews.size(), 1u) << "the next one is on its way";
}

TEST_F(TravelingBattleUITest, TheEndOfTheJourneyClearsTheRoad) {
    Road->StartTraveling(1001);
    Travel(1.5f);
    ASSERT_EQ(Road->EnemyViews.size(), 1u);
    const Handle<EnemyViewInTraveling> enemy = Road->EnemyViews[0];
    Road->CompleteTraveling();
    RunFrames();
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(Road->Spawns.empty());
    EXPECT_FALSE(Road->HeroView->IsTraveling);
}

}
}
