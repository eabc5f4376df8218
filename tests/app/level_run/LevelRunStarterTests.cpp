#include "app/level_run/LevelRunStarter.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using LevelRunStarterTest = EngineTest;

TEST_F(LevelRunStarterTest, TheGameQuitsWhenTheFirstLevelCannotBeLoaded) {
    AddContent("configs/BattleConfig.json", "{ \"Meta\": ");
    Scenes::Load("Start");
    RunFrames();
    EXPECT_TRUE(TakeError("configs/BattleConfig.json: parse error"));
    EXPECT_TRUE(TakeError("There is no BattleConfig"));
    EXPECT_TRUE(Loop::IsQuitRequested());
    EXPECT_TRUE(LevelRunStarter::HasFailed);
}

}
}
