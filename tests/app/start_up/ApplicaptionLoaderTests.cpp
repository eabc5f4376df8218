/*
 * Boots the game through its loading scene and checks where the player ends up: in a battle, in
 * the main menu, or back in the loader after a failure. Each test loads that scene and runs fixed
 * frames, and the loader picks the destination from the saved campaign level and from the static
 * `Requested`. Whatever a test asks for must therefore be set or saved before the load or restart
 * that should see it. The later tests break the player's config or work on the loader itself to
 * check retries, progress and the error box.
 */
#include "app/start_up/ApplicaptionLoader.h"
#include "app/start_up/SettledFrames.h"
#include "battle/behaviours/bot/BotV4Core.h"
#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "battle/units/UnitTransform.h"
#include "core/services/ApplicationConfig.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class ApplicaptionLoaderTest : public EngineTest {
protected:
    ApplicaptionLoaderTest() { Localization::LoadAtOnce(); }

    // `Requested` and the battle are static and outlive the fixture, so a level or autoplay asked
    // for by one test would steer the next one's boot if they were not cleared here.
    ~ApplicaptionLoaderTest() override {
        ApplicaptionLoader::Requested = {};
        Battle::Exit();
        Battle::Dispose();
    }
};

TEST_F(ApplicaptionLoaderTest, ANewPlayerGoesStraightIntoTheFirstLevel) {
    Scenes::Load(Game::LoadingScene);
    RunSecondsSettled(1);
    EXPECT_TRUE(Game::Inited());
    EXPECT_EQ(Scenes::CurrentName(), Game::BattleScene);
    EXPECT_EQ(IGetCurrentPlayer::Profile()->MainChain().Level(), 1);
}

TEST_F(ApplicaptionLoaderTest, APlayerPastTheFirstLevelOpensTheMainMenu) {
    Scenes::Load(Game::LoadingScene);
    RunSecondsSettled(1);
    IGetCurrentPlayer::Profile()->MainChain().CheatSetLevel(2);
    // The level has to be in the store before the restart, because the restarted game loads the
    // profile again; unsaved, level 2 would be lost with the old profile.
    PlayerProfileSaver::Save(nullptr, true);
    Game::RestartLoading("test");
    RunSecondsSettled(1);
    EXPECT_EQ(Scenes::CurrentName(), Game::MainMenuScene);
    EXPECT_FALSE(GameLoadingTransition::IsActive());
}

TEST_F(ApplicaptionLoaderTest, TheLevelAskedForIsPlayedAndAutoplayHandsTheHeroToTheBot) {
    ApplicaptionLoader::Requested = {.Level = 3, .Autoplay = true};
    Scenes::Load(Game::LoadingScene);
    RunSecondsSettled(1);
    ASSERT_TRUE(Battle::Active);
    Hero& hero = *Battle::Active->Hero;
    EXPECT_TRUE(hero.GetSingleComponent<BotV4Core>());
    EXPECT_FALSE(Scenes::FindComponent<HeroInputController>()->InputEnabled);
    EXPECT_EQ(IGetCurrentPlayer::Profile()->MainChain().Level(), 3);

    // Taken before the ten seconds run, so that the distance measures walking under the bot alone,
    // with the player's input already off.
    const Vector2 start = hero.Transform->Position;
    RunSecondsSettled(10);
    EXPECT_GT(Vector2::Distance(hero.Transform->Position, start), 1.0f) << "the bot never walked";
}

/// A player who has won levels already is put at the level asked for, in the campaign itself.
TEST_F(ApplicaptionLoaderTest, TheLevelAskedForMovesAPlayerPastTheFirstLevelInTheCampaign) {
    Scenes::Load(Game::LoadingScene);
    RunSecondsSettled(1);
    IGetCurrentPlayer::Profile()->MainChain().CheatSetLevel(2);
    PlayerProfileSaver::Save(nullptr, true);
    ApplicaptionLoader::Requested = {.Level = 5};
    Game::RestartLoading("test");
    RunSecondsSettled(1);
    ASSERT_TRUE(Battle::Active);
    // Both places are checked, since a battle of level 5 could be played while the campaign itself
    // stayed at level 2.
    EXPECT_EQ(Battle::Active->Arena->Config->Features->MainChainLevel, 5);
    EXPECT_EQ(IGetCurrentPlayer::Profile()->MainChain().Level(), 5);
}

TEST_F(ApplicaptionLoaderTest, FailedBootsAreRetriedAtOnceThenAfterAGrowingWait) {
    // The JSON breaks off after its key, so it fails to parse on each boot and the retries never
    // end in success.
    AddContent("configs/InitPlayer.json", "{ \"InitConfig\": ");
    Scenes::Load(Game::LoadingScene);
    RunSecondsSettled(0.2f);
    EXPECT_FALSE(Game::Inited());
    // Later checks count from this id, so the test does not depend on how many restarts fit into
    // the first 0.2 seconds.
    const int first = GameLoadingTransition::LoadingId();
    EXPECT_GE(first, 1) << "the first restart waits for nothing";
    EXPECT_EQ(ApplicaptionLoader::WaitTime, 1.0f);

    // One second has now passed in total, but the wait of 1 began only after the first failures,
    // so no new restart is due. At 1.4 seconds it has come and the wait is 3; another 3.2 seconds
    // bring the next restart and a wait of 5, two seconds more each time.
    RunSecondsSettled(0.8f);
    EXPECT_EQ(GameLoadingTransition::LoadingId(), first);
    RunSecondsSettled(0.4f);
    EXPECT_EQ(GameLoadingTransition::LoadingId(), first + 1);
    EXPECT_EQ(ApplicaptionLoader::WaitTime, 3.0f);

    RunSecondsSettled(3.2f);
    EXPECT_EQ(GameLoadingTransition::LoadingId(), first + 2);
    EXPECT_EQ(ApplicaptionLoader::WaitTime, 5.0f);
    EXPECT_TRUE(TakeError("There is no PlayerProfileContainer named \"InitPlayer\""));
    EXPECT_TRUE(TakeError("Used a reference that is empty"));
    EXPECT_TRUE(TakeError("configs/InitPlayer.json: parse error"));
}

TEST_F(ApplicaptionLoaderTest, TheLoadingScreenShowsTheVersionAndHowFarTheLoadingGot) {
    Scenes::Load(Game::LoadingScene);
    RunFrames();
    const Handle<ApplicaptionLoader> loader = Scenes::FindComponent<ApplicaptionLoader>();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->VersionText->GetText(), ApplicationConfig::Version());
    // 9.9 percent is cut down to "9%", not rounded to 10, while the slider keeps the exact 0.099.
    loader->SetLoadingProgress(0.099f);
    EXPECT_EQ(loader->LoadingProgressText->GetText(), "9%");
    EXPECT_FLOAT_EQ(loader->LoadingProgress->Value(), 0.099f);
    RunSecondsSettled(1);
    EXPECT_EQ(Scenes::CurrentName(), Game::BattleScene);
}

TEST_F(ApplicaptionLoaderTest, TheLoadingErrorBoxRetriesAndIsNotOfferedOnceTheLoadingSceneIsLeft) {
    Scenes::Load(Game::LoadingScene);
    RunFrames();
    const Handle<ApplicaptionLoader> loader = Scenes::FindComponent<ApplicaptionLoader>();
    loader->ShowLoadingErrorPopup();
    ASSERT_TRUE(SystemMessageUI::CurrentBox);
    EXPECT_EQ(SystemMessageUI::CurrentBox->CaptionText->GetText(), Localized("load_error.caption"));
    // Read before the click, so that the difference of one shows that Yes restarts the loading
    // exactly once.
    const int reloads = GameLoadingTransition::LoadingId();
    SystemMessageUI::CurrentBox->YesClick();
    RunSecondsSettled(1);
    EXPECT_EQ(GameLoadingTransition::LoadingId(), reloads + 1);
    EXPECT_EQ(Scenes::CurrentName(), Game::BattleScene);

    // The battle scene has replaced the loader by now; a box that turned up in these 25 seconds
    // would come from a timer outliving its scene.
    RunSecondsSettled(25);
    EXPECT_FALSE(SystemMessageUI::CurrentBox) << "the loader that armed the timer is gone";
}

}
}
