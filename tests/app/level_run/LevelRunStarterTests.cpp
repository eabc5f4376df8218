/*
 * Loads the Start scene and checks what comes of it: a request to quit if the battle config cannot
 * be read, or a battle led by the bot if autoplay was asked for. The request goes into
 * LevelRunStarter::Requested before the scene is loaded.
 */
#include "app/level_run/LevelRunStarter.h"
#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "battle/units/UnitTransform.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class LevelRunStarterTest : public EngineTest {
protected:
    LevelRunStarterTest() { Localization::LoadAtOnce(); }

    ~LevelRunStarterTest() override {
        // Requested is static and outlives the fixture, so a level or autoplay left in it would
        // carry over to the next test.
        LevelRunStarter::Requested = {};
        Battle::Exit();
        Battle::Dispose();
    }
};

TEST_F(LevelRunStarterTest, TheGameQuitsWhenTheFirstLevelCannotBeLoaded) {
    // The text breaks off after a key, so parsing fails and the config then counts as absent.
    // Hence the two errors.
    AddContent("configs/BattleConfig.json", "{ \"Meta\": ");
    Scenes::Load("Start");
    RunFrames();
    EXPECT_TRUE(TakeError("configs/BattleConfig.json: parse error"));
    EXPECT_TRUE(TakeError("There is no BattleConfig"));
    EXPECT_TRUE(Loop::IsQuitRequested());
    EXPECT_TRUE(LevelRunStarter::HasFailed);
}

TEST_F(LevelRunStarterTest, AutoplayHandsTheHeroToTheBotFromTheFirstBattle) {
    LevelRunStarter::Requested = {.Level = 3, .Autoplay = true};
    Scenes::Load("Start");
    RunSeconds(1);
    ASSERT_TRUE(Battle::Active);
    Hero& hero = *Battle::Active->Hero;
    EXPECT_TRUE(hero.GetSingleComponent<BotV4Core>());
    EXPECT_FALSE(Scenes::FindComponent<HeroInputController>()->InputEnabled);

    const Vector2 start = hero.Transform->Position;
    RunSeconds(10);
    EXPECT_GT(Vector2::Distance(hero.Transform->Position, start), 1.0f) << "the bot never walked";
}

}
}
