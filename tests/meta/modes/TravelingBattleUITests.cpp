/*
 * Checks the animated road of a journey in two halves. One fixture builds the road without a
 * camera or picture and follows enemies from their spawn schedule through the hero's blow to their
 * removal, and the other puts the road in a canvas and checks the texture its camera draws into.
 * The road moves only when its update is called, so both fixtures run engine frames first and then
 * call it by hand.
 */
#include "engine/camera/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "meta/modes/traveling/EnemyViewInTraveling.h"
#include "meta/modes/traveling/HeroViewInTraveling.h"
#include "meta/modes/traveling/TravelingBattleUI.h"
#include "meta/modes/traveling/TravelingConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "support/AllocationCounter.h"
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
        // Both ends of the spawn interval are 2, which makes the schedule exact and lets the tests
        // name spawn times.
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
    // The current profile is set through a static call and would outlive the test, so it is
    // cleared here.
    ~TravelingBattleUITest() override { IGetCurrentPlayer::SetProfile({}); }

    /// Frames of the window, which drives the road.
    void Travel(float seconds) const {
        // The margin of 0.001 keeps rounding in the summed frame times from adding one frame too
        // many.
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

    // Spawns start at 1 and come every 2 seconds; 9, which is the 10-second journey less the
    // offset of 1, gets none. Four enemies share 1001 gold at 250 each, and the odd coin is left
    // out.
    ASSERT_EQ(Road->Spawns.size(), 4u);
    const std::vector<float> times = {1, 3, 5, 7};
    for (size_t index = 0; index < times.size(); ++index) {
        EXPECT_FLOAT_EQ(Road->Spawns[index].SpawnTime, times[index]);
        EXPECT_EQ(Road->Spawns[index].GoldReward, 250);
    }
    Travel(1.1f);
    ASSERT_EQ(Road->EnemyViews.size(), 1u);
    EXPECT_EQ(Road->Spawns.size(), 3u);
    // Seven units in 2 seconds is a speed of 3.5, so 0.1 seconds after spawning the enemy stands
    // near 5.65.
    EXPECT_NEAR(Road->EnemyViews[0]->GetTransform().LocalPosition().X, 6.0f - 3.5f * 0.1f, 0.1f);
}

TEST_F(TravelingBattleUITest, TheHeroStrikesAsLateAsItsBlowTakesAndTheEnemyFallsAtTheKillPoint) {
    Road->StartTraveling(1001);
    // The first enemy spawns at 1 second and reaches the kill point at 3, so 2.6 seconds leaves
    // 0.4 to go.
    Travel(1.0f + 1.6f);
    const Handle<EnemyViewInTraveling> enemy = Road->EnemyViews.at(0);
    EXPECT_FALSE(enemy->WasAttacked) << "0.4 s before the kill point is too early for a 0.3 s swing";
    // At 2.75 seconds only 0.25 remain, less than the swing of 0.3, so the blow has begun but not
    // landed.
    Travel(0.15f);
    EXPECT_TRUE(enemy->WasAttacked);
    EXPECT_FALSE(enemy->WasDropRewards);
    // Now 3.05 seconds have passed, just beyond the kill point.
    Travel(0.3f);
    EXPECT_TRUE(enemy->WasDropRewards);
    // The death time belongs to the battle, so the expected value is worked out from it instead of
    // being fixed.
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
    // Half a second after the first spawn one enemy is walking and three are still scheduled; both
    // groups must go. The frame afterwards lets the removal take effect.
    Road->CompleteTraveling();
    RunFrames();
    EXPECT_FALSE(enemy);
    EXPECT_TRUE(Road->Spawns.empty());
    EXPECT_FALSE(Road->HeroView->IsTraveling);
}

/// The road inside a canvas of the design size: a picture of 400 x 200 pixels and a small world with its camera.
class TravelingRoadPictureTest : public EngineTest {
protected:
    TravelingRoadPictureTest() {
        // The window gets the design size before the canvas is spawned, so one canvas unit is one
        // pixel and the expected texture sizes can be read straight from the rect.
        engine::Screen::SetWindowSize(1080, 1920);
        Spawn(R"({ "Rect": "Fill", "Canvas": {}, "Children": [
          { "Name": "Road", "Rect": { "Size": [400, 200] },
            "TravelingBattleUI": { "BattleScene": "Picture/Stage", "BattleCamera": "Picture/Stage/Camera:Camera",
              "BattleImage": "Picture:RawImage" },
            "Children": [
              { "Name": "Picture", "Rect": "Fill", "RawImage": {}, "Children": [
                { "Name": "Stage", "Children": [ { "Name": "Camera", "Position": [0, 0, -10], "Camera": {} } ] } ] } ] } ] })");
        Road = engine::Scenes::FindObject("Road")->GetComponent<TravelingBattleUI>();
        RunFrames();
        Road->DoUpdate();
    }

    Handle<TravelingBattleUI> Road;
};

TEST_F(TravelingRoadPictureTest, TheCameraDrawsTheSmallWorldIntoATextureOfThePicturesSizeAndNowhereElse) {
    EXPECT_FALSE(Road->BattleScene->GetTransform().Parent()) << "the small world has left the window";
    ASSERT_TRUE(Road->RenderTexture);
    EXPECT_EQ(Road->RenderTexture->PixelSize(), Vector2(400, 200));
    EXPECT_EQ(Road->BattleCamera->TargetTexture, Road->RenderTexture);
    EXPECT_EQ(Road->BattleImage->Texture.Get(), Road->RenderTexture.Get());
    EXPECT_TRUE(Road->BattleCamera->IsEnabled());

    // Holding a reference keeps the first texture alive, so a replacement could not appear at the
    // same address and pass for it.
    const Ref<engine::RenderTexture> first = Road->RenderTexture;
    Road->DoUpdate();
    EXPECT_EQ(Road->RenderTexture, first) << "an unchanged size keeps its texture";
    // The picture fills the road and grows with it. The camera must then be given the new texture
    // too, or it would go on drawing into the old one.
    engine::Scenes::FindObject("Road")->GetRectTransform().SetSizeDelta({500, 250});
    RunFrames();
    Road->DoUpdate();
    EXPECT_EQ(Road->RenderTexture->PixelSize(), Vector2(500, 250));
    EXPECT_EQ(Road->BattleCamera->TargetTexture, Road->RenderTexture);
}

TEST_F(TravelingRoadPictureTest, AFrameOfTheJourneyAllocatesNothingOnceThePictureIsMade) {
    // One frame is built before counting starts, so that one-time allocations are not charged to
    // the ten measured frames.
    engine::Graphics::BuildFrame();
    const engine::AllocationCounter allocations;
    for (int frame = 0; frame < 10; ++frame) {
        Road->DoUpdate();
        engine::Graphics::BuildFrame();
    }
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(TravelingRoadPictureTest, ClosingTheWindowTakesTheSmallWorldAway) {
    // The small world no longer hangs under the window, so destroying the window's own children
    // would not reach it; the road has to remove it.
    const Handle<SceneObject> world = Road->BattleScene;
    Destroy(Handle<SceneItem>(engine::Scenes::FindObject("Road")));
    RunFrames();
    EXPECT_FALSE(world);
}

}
}
