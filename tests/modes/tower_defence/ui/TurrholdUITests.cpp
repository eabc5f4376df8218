/*
 * Runs the event's main screens against a real player profile and a bare battle object set as the
 * active one. The tests write progress straight into the saved model or set the battle's state,
 * let frames pass, and read the panels, labels and resources. They cover the start button with its
 * cooldown and reward, the granting of stage rewards, the win and lose flows, and the offers,
 * cheats, back key and pause. What the screens read on starting must be in place before they are
 * spawned.
 */
#include "battle/runtime/hud/BattlePauseUI.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/ResourceDisplays.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/ListReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/shop/EventPackLoseOfferUI.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/MainShopPackOfferUI.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "meta/shop/ShopPackOffersConfig.h"
#include "modes/tower_defence/build_points/TurrholdTowerBuildPoint.h"
#include "modes/tower_defence/runtime/RewardsByStage.h"
#include "modes/tower_defence/runtime/TurrholdArenaRef.h"
#include "modes/tower_defence/runtime/TurrholdBattle.h"
#include "modes/tower_defence/runtime/TurrholdStage.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdSpendConfig.h"
#include "modes/tower_defence/ui/TurrholdBuildPointUI.h"
#include "modes/tower_defence/ui/TurrholdCheatPanelUI.h"
#include "modes/tower_defence/ui/TurrholdLoseUI.h"
#include "modes/tower_defence/ui/TurrholdUI.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/Button.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

using State = TurrholdBattle::TurrholdState;

/// The scene's screens over a fresh player of the event, with a scene runtime that has no battle and no hero.
class TurrholdUITest : public EngineTest, public PlayerClock {
protected:
    TurrholdUITest() {
        Localization::LoadAtOnce();
        // The clock is set before a profile exists, so cooldowns can be worked out from Noon.
        SetNow(Noon);
        Spawn(R"({ "GameManagers": {} })");
    }
    // The active battle is static and would outlive the test, so it is cleared here.
    ~TurrholdUITest() override { TurrholdBattle::Active = {}; }

    // Tests that must change the profile before the screens start call the two halves themselves.
    void Open(int stages, bool unlimited) {
        MakeProfile(stages, unlimited);
        SpawnScreens();
    }

    /// An arena of that many stages, stage n paying n hundred gold.
    void MakeProfile(int stages, bool unlimited) {
        auto arena = MakeArena(stages, unlimited);
        Config->Arenas = {arena};
        for (int stage = 1; stage <= stages; ++stage) {
            auto entry = New<RewardsByStage>();
            entry->Stage = stage;
            entry->Rewards = {New<GoldReward>(stage * 100)};
            Config->Rewards.push_back(entry);
        }
        // The profile is built with Config and Packs, so tests fill in offers and resources before
        // calling Open or MakeProfile.
        Profile =
            New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>(), Config, Packs});
        Profile->Load();
        Profile->GameStart();
        IGetCurrentPlayer::SetProfile(Profile);
        TurrholdBattle::Active = New<TurrholdBattle>();
        // The battle points at the profile's own component, so the screens and the tests work on
        // the same progress.
        TurrholdBattle::Active->Component = &Profile->Turrhold();
        TurrholdBattle::Active->Config = Config;
    }

    void SpawnScreens() {
        Screens = SpawnWith<TurrholdUI>(R"({ "Template": "Turrhold/Screens/Hud" })");
        // Running frames lets the screens finish starting, which includes granting rewards that
        // are owed.
        RunFrames();
    }

    static Ref<TurrholdArenaRef> MakeArena(int stages, bool unlimited) {
        auto arena = New<TurrholdArenaRef>();
        arena->LandscapeName = "TurrholdTest";
        arena->LastStageUnlimited = unlimited;
        for (int stage = 0; stage < stages; ++stage) {
            arena->Stages.push_back(New<TurrholdStage>());
        }
        return arena;
    }

    // Returns the saved data itself, not a copy, so a test can set completed stages or the last
    // battle's time directly.
    TurrholdComponent::Model& Model() const {
        return static_cast<TurrholdComponent::Model&>(*Profile->Turrhold().SavedData());
    }

    std::string StageText() const { return Screens->StartBattleWave->GetText(); }

    static constexpr int32_t Noon = 1772452800;  // 2026-03-02 12:00 UTC.
    Ref<TurrholdConfig> Config = New<TurrholdConfig>();
    Ref<ShopPackOffersConfig> Packs = New<ShopPackOffersConfig>();
    Ref<PlayerProfile> Profile;
    Handle<TurrholdUI> Screens;
};

// Four completed stages make the fifth the next one, shown as 5/10. LastShownStageForReward holds
// 4 because it counts from zero.
TEST_F(TurrholdUITest, TheStartButtonShowsTheNextStageOfALimitedArenaAgainstItsCount) {
    Open(10, false);
    Model().CompletedStages = 4;
    Screens->ShowPeace();
    RunFrames();
    EXPECT_EQ(StageText(), "5/10");
    EXPECT_TRUE(Screens->StartBattleButton->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Screens->StartBattleButton->Interactable());
    EXPECT_TRUE(Screens->StartBattleReward->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Screens->LastShownStageForReward, 4);
}

// The arena has 3 stages and 4 are completed, so stage 5 lies beyond the list. With the last stage
// unlimited there is no total to show.
TEST_F(TurrholdUITest, AnUnlimitedArenaShowsTheStageAlone) {
    Open(3, true);
    Model().CompletedStages = 4;
    Screens->ShowPeace();
    RunFrames();
    EXPECT_EQ(StageText(), "5");
}

TEST_F(TurrholdUITest, OnceEveryStageIsWonOnlyTheCompletedButtonShows) {
    Open(3, false);
    Model().CompletedStages = 3;
    // A battle ten seconds ago would normally start a countdown. The marker text and the -1 show
    // that none is written once the arena is finished.
    Model().LastBattleTimestamp = Noon - 10;
    Screens->ShowPeace();
    Screens->StartBattleWave->SetText("untouched");
    RunFrames();
    EXPECT_FALSE(Screens->StartBattleButton->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Screens->CompletedBattleButton->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(StageText(), "untouched");
    EXPECT_EQ(Screens->LastShownCooldownSeconds, -1);
}

// The cooldown is an hour, so ten seconds after a battle 3590 seconds remain, 59:50. Marker text
// replaces the label to reveal a rewrite: five frames within the same second leave it, and one
// second later 59:49 overwrites it.
TEST_F(TurrholdUITest, DuringTheCooldownTheRemainingTimeIsRewrittenOnlyWhenItsSecondsChange) {
    Open(3, false);
    Model().LastBattleTimestamp = Noon - 10;
    RunFrames();
    EXPECT_EQ(StageText(), "59:50");
    EXPECT_FALSE(Screens->StartBattleButton->Interactable());
    Screens->StartBattleWave->SetText("kept");
    RunFrames(5);
    EXPECT_EQ(StageText(), "kept");
    SetNow(Noon + 1);
    RunFrames();
    EXPECT_EQ(StageText(), "59:49");
}

TEST_F(TurrholdUITest, AfterAWinTheRewardShownIsThatOfTheNextStageWhileTheCooldownRuns) {
    Open(3, false);
    RunFrames();
    ASSERT_EQ(Screens->LastShownStageForReward, 0);
    // The screens have already shown the reward at index 0, so the win must refresh it even though
    // the button is now counting down. No time has passed since the battle, so the full hour shows
    // as 60:00.
    Model().CompletedStages = 1;
    Model().LastBattleTimestamp = Noon;
    Screens->ShowPeace();
    RunFrames();
    EXPECT_EQ(StageText(), "60:00");
    EXPECT_EQ(Screens->LastShownStageForReward, 1);
}

TEST_F(TurrholdUITest, OutsidePeaceTheStartButtonIsLeftAlone) {
    Open(3, false);
    // The marker text would be replaced if the button were still refreshed during a fight.
    TurrholdBattle::Active->State = State::Battle;
    Screens->StartBattleWave->SetText("kept");
    RunFrames();
    EXPECT_EQ(StageText(), "kept");
}

TEST_F(TurrholdUITest, StageRewardsOwedFromEarlierAreGrantedWhenTheScreensStart) {
    // The screens are held back until the model says that two stages are won and none collected,
    // because the grant happens as they start. Stages 1 and 2 pay 100 + 200 gold.
    MakeProfile(3, false);
    Model().CollectedStages = 0;
    Model().CompletedStages = 2;
    const int gold = Profile->Resources().Gold();
    SpawnScreens();
    EXPECT_EQ(Model().CollectedStages, 2);
    EXPECT_EQ(Profile->Resources().Gold(), gold + 100 + 200);
}

TEST_F(TurrholdUITest, AVictoryWithNothingCollectedGrantsNothingAndLeavesTheStageRewardsOwed) {
    Open(3, false);
    const int gold = Profile->Resources().Gold();
    Model().CompletedStages = 1;
    Model().CollectedStages = 0;
    TurrholdBattle::Active->State = State::BattleWin;
    // With nothing collected there is no popup to wait for, so the routine gets back to peace
    // within this call, without a frame. Stage 1 stays uncollected.
    Screens->StartRoutine(Screens->ShowVictoryResult());
    EXPECT_EQ(Profile->Resources().Gold(), gold);
    EXPECT_EQ(Model().CollectedStages, 0);
    EXPECT_EQ(TurrholdBattle::Active->State, State::Peace);
    EXPECT_EQ(Model().CurrentStage, 1);
    EXPECT_TRUE(Screens->PeacePanel->IsActiveSelf());
}

// The chest was opened into a bundle of 300 gold and 40 gems, and the 50 gold has no contents of
// its own. Opening the bundle gives three entries, and the chest's own 1 gold is left out: 300 +
// 50 = 350. Adding up by kind keeps the test independent of their order.
TEST_F(TurrholdUITest, TheVictoryPopupOpensTheStageChestsBundleIntoItsRewards) {
    auto bundle = New<ListReward>();
    bundle->Rewards = {New<GoldReward>(300), New<GemsReward>(40)};
    auto chest = New<GoldReward>(1);
    ReceivedRewards received;
    received.Add(chest, RewardList{bundle});
    received.Add(New<GoldReward>(50), std::nullopt);
    const std::vector<Ref<IReward>> shown = TurrholdUI::RewardsToShow(received);
    ASSERT_EQ(shown.size(), 3u);
    int gold = 0;
    int gems = 0;
    for (const Ref<IReward>& reward : shown) {
        (dynamic_cast<GoldReward*>(reward.Get()) ? gold : gems) += reward->Amount();
    }
    EXPECT_EQ(gold, 350);
    EXPECT_EQ(gems, 40);
}

// Both offer slots must be switched off, so that neither shows an empty frame.
TEST_F(TurrholdUITest, ALossWithoutAnEventPackOrAShopOfferShowsTheLoseScreenWithoutOffers) {
    Open(3, false);
    Screens->ShowLoseResult();
    EXPECT_TRUE(Screens->LoseUI->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Screens->LoseUI->Offer->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Screens->LoseUI->FallbackOffer->GetSceneObject().IsActiveSelf());
}

TEST_F(TurrholdUITest, ALossWithoutAnEventPackOffersTheShopsPackOfTheDefeatPlacement) {
    auto offer = New<ShopPackOfferConfig>();
    offer->SetAssetPath("Packs/AfterDefeat");
    offer->Price = New<FreePrice>();
    offer->Rewards = {New<GoldReward>(10)};
    // The offer is found by its placement: 2 here has to match BattleLosePlacementIndex.
    offer->Placements = {2};
    Packs->BattleLosePlacementIndex = 2;
    Packs->Offers.push_back(offer);
    Open(3, false);
    Screens->ShowLoseResult();
    EXPECT_FALSE(Screens->LoseUI->Offer->GetSceneObject().IsActiveSelf());
    ASSERT_TRUE(Screens->LoseUI->FallbackOffer->GetSceneObject().IsActiveSelf());
    // The fallback slot must hold this very offer, not merely be visible.
    EXPECT_EQ(Screens->LoseUI->FallbackOffer->Item, offer);
}

TEST_F(TurrholdUITest, ClosingTheLoseScreenReturnsToPeaceBehindTheFade) {
    Open(3, false);
    TurrholdBattle::Active->State = State::BattleLose;
    Screens->ShowLoseResult();
    Screens->LoseUI->OnCloseClicked();
    // Closing goes through the fade, so the return to peace is checked after enough time for it to
    // finish.
    RunSeconds(2.0f);
    EXPECT_FALSE(Screens->LoseUI->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(TurrholdBattle::Active->State, State::Peace);
    EXPECT_TRUE(Screens->PeacePanel->IsActiveSelf());
}

TEST_F(TurrholdUITest, TheCheatPanelStaysHiddenWithoutThePreferenceInARelease) {
    Open(3, false);
    EXPECT_FALSE(Screens->IsCheatPanelActive());
    Preferences::SetInt("ShowBattleCheatPanel", 1);
    // A second set of screens is spawned after the preference changes, as the first was set up
    // without it.
    const Handle<TurrholdUI> again = SpawnWith<TurrholdUI>(R"({ "Template": "Turrhold/Screens/Hud" })");
    EXPECT_TRUE(again->IsCheatPanelActive());
    // The preference is stored outside the fixture and would otherwise still be set for later
    // tests.
    Preferences::DeleteKey("ShowBattleCheatPanel");
}

TEST_F(TurrholdUITest, CoinsStartAtTheCounterOnlyWhenTheEventSaysSo) {
    for (const bool fromPanel : {false, true}) {
        Config->SpendConfig = New<TurrholdSpendConfig>();
        Config->SpendConfig->FlyFromPanel = fromPanel;
        MakeProfile(3, false);
        const Handle<TurrholdTowerBuildPoint> point =
            SpawnWith<TurrholdTowerBuildPoint>(R"({ "Template": "Turrhold/TowerPoint" })");
        // The point is listed in the battle before the screens start, because that is when its
        // sign is given the source of the flying coins.
        TurrholdBattle::Active->TowerBuildPoints = {point};
        SpawnScreens();
        EXPECT_EQ(Screens->CoinFlyInitialized, fromPanel);
        // The sign should hold the counter's own transform when FlyFromPanel is set, and something
        // else or nothing when it is not.
        const bool fromCounter = point->UI->CoinFlySource == Handle<Transform>(&Screens->ResourcePanel->GetTransform());
        EXPECT_EQ(fromCounter, fromPanel);
    }
}

TEST_F(TurrholdUITest, TheCheatPanelAddsCoinsAndEndsTheCooldown) {
    // The coin resource has to be in the config before the profile is built from it.
    Config->CoinsResource = Assets::Require<MetaResourceTurrholdCoinConfig>("Resources/TurrholdCoin");
    Open(3, false);
    Model().LastBattleTimestamp = Noon - 10;
    // Ten seconds into the hour a battle cannot start, which gives SkipCooldown something to end.
    ASSERT_FALSE(Profile->Turrhold().CanStartBattle());
    const Handle<TurrholdCheatPanelUI> cheats = Screens->CheatPanel->GetComponent<TurrholdCheatPanelUI>();
    const int coins = Profile->Turrhold().Coins();
    cheats->AddCoins();
    EXPECT_EQ(Profile->Turrhold().Coins(), coins + 100);
    cheats->SkipCooldown();
    EXPECT_TRUE(Profile->Turrhold().CanStartBattle());
}

// As in any fight, the back key presses the pause button; it must not leave the fight running behind the game's exit
// question. In peace it is the game's own.
TEST_F(TurrholdUITest, TheBackKeyIsThePauseButtonsWhileTheBattlePanelShows) {
    Spawn(R"({ "AndroidBackButton": {} })");
    int defaults = 0;
    AndroidBackButton::DefaultBackButtonAction = [&defaults] { ++defaults; };
    Open(3, false);
    int pauses = 0;
    Screens->PauseButton->onClick().Add([&pauses] { ++pauses; });
    // A press is a key down and a key up, followed by two frames in which the input can be
    // handled.
    const auto pressBack = [] {
        InputFeed::KeyDown(Key::Escape);
        InputFeed::KeyUp(Key::Escape);
        RunFrames(2);
    };

    // The panel is changed without touching the battle's state, so the panel alone decides who
    // gets the key.
    Screens->SetPanel(Screens->BattlePanel);
    RunFrames();
    pressBack();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(defaults, 0);

    Screens->SetPanel(Screens->PeacePanel);
    RunFrames();
    pressBack();
    // The pause count stays at 1 and the default action takes the second press, so the button lets
    // go of the key when its panel is hidden.
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(defaults, 1);
}

TEST_F(TurrholdUITest, PauseOpensOnlyDuringAFight) {
    Open(3, false);
    for (const State state : {State::Peace, State::BattleWin, State::BattleLose}) {
        TurrholdBattle::Active->State = state;
        // The handler is called directly, as it must refuse by state even if a click still gets
        // through.
        Screens->OnPause();
        EXPECT_FALSE(Screens->BattlePauseUI);
    }
}

}
}
