/*
 * Plays tower and armoury points through game time with a hero who walks on and off them. Standing
 * on an affordable point runs a fill, then a dispenser flies the coins one after another, and the
 * wallet is charged and the level raised together once the last coin has flown. A visit yields one
 * step, so tests that buy again walk the hero out to (6, 0) and back to (0, 0). Saved levels and
 * stage counts are kept outside the point, which lets a test set them directly, and battle starts
 * and ends are signalled by hand.
 */
#include "battle/units/UnitView.h"
#include "engine/ui/Label.h"
#include "modes/tower_defence/build_points/TurrholdBuildPointTest.h"
#include "modes/tower_defence/ui/TurrholdBuildPointUI.h"

namespace game {
namespace {

TEST_F(TurrholdBuildPointTest, AHeroWithEnoughCoinsRaisesTheTowerAfterTheFillAndTheFlightOfTheCoins) {
    GiveCoins(100);
    const Handle<TurrholdTowerBuildPoint> point = PlaceTowerPoint();
    ASSERT_TRUE(point->EmptyPlace->IsActiveSelf());
    // A coin takes 0.05 s (30 of them fly for 1.5 s), so the 20 coins of the first level need 1 s
    // after the fill. At 2.3 s the fill is over and the flight is not; another 0.4 s ends it.
    Spend(2.3f);
    EXPECT_TRUE(point->CoinDispenser->IsActive()) << "the coins are in flight";
    EXPECT_EQ(Coins(), 100) << "they leave the wallet when the last one has flown";
    EXPECT_EQ(Level(*point), 0);

    Spend(0.4f);
    EXPECT_EQ(Level(*point), 1);
    EXPECT_EQ(Coins(), 80);
    EXPECT_EQ(Turrhold().ConsumedCoins(), 20);
    EXPECT_TRUE(point->Visual());
    EXPECT_FALSE(point->EmptyPlace->IsActiveSelf());

    // The 80 coins left would cover the next price of 30, so it is the visit rule alone that holds
    // the second step back here.
    Spend(5.0f);
    EXPECT_EQ(Level(*point), 1) << "one step a visit";
    WalkTo({6, 0});
    WalkTo({0, 0});
    Spend(3.2f);
    EXPECT_EQ(Level(*point), 2) << "the second level costs 30: a fill and 1.5 s of coins";
    EXPECT_EQ(Coins(), 50);
}

TEST_F(TurrholdBuildPointTest, TheSignShowsTheNextPriceAndLevelOnceAStepIsBuiltAndItsTextsInANewLanguage) {
    GiveCoins(100);
    const Handle<TurrholdTowerBuildPoint> point = PlaceTowerPoint();
    Spend(0.1f);
    const TurrholdBuildPointUI& sign = *point->UI;
    EXPECT_EQ(sign.PriceText->GetText(), "20");
    EXPECT_EQ(sign.PriceNotEnoughText->GetText(), "20");

    // With the 0.1 s above this makes 2.7 s, enough for the fill and the flight of 20 coins.
    Spend(2.6f);
    ASSERT_EQ(Level(*point), 1);
    EXPECT_EQ(sign.PriceText->GetText(), "30") << "the sign stays up over the built tower with the next price";
    EXPECT_EQ(sign.LevelText->GetText(), "Lv. 1");

    const Ref<LocaleRequest> request = Localization::LoadLocaleAsync(SystemLanguage::Russian);
    // The locale loads asynchronously: a frame has to pass and the request has to be done before
    // the language is switched to it.
    Step(1);
    ASSERT_TRUE(request->IsDone);
    Localization::SetCurrentLanguage(SystemLanguage::Russian);
    Spend(0.1f);
    EXPECT_EQ(sign.LevelText->GetText(), "Ур. 1");
    // The language is set through static calls and outlasts this point, so it goes back to English
    // for the tests that follow.
    Localization::SetCurrentLanguage(SystemLanguage::English);
}

TEST_F(TurrholdBuildPointTest, AHeroShortOfThePriceStartsNoFill) {
    GiveCoins(10);
    const Handle<TurrholdTowerBuildPoint> point = PlaceTowerPoint();
    Spend(3.0f);
    // The hero does stand on the point, so the empty fill comes from the wallet: 10 coins against
    // a price of 20.
    EXPECT_TRUE(point->HeroInside());
    EXPECT_FLOAT_EQ(point->CurrentFillProgress(), 0.0f);
    EXPECT_EQ(Level(*point), 0);
    EXPECT_EQ(Coins(), 10);
}

TEST_F(TurrholdBuildPointTest, LeavingDuringTheFlightStillPays) {
    GiveCoins(100);
    const Handle<TurrholdTowerBuildPoint> point = PlaceTowerPoint();
    // At 1.7 s the fill is complete and the coins have started to fly. From then on the purchase
    // no longer needs the hero, and stepping out does not cancel it.
    Spend(1.7f);
    ASSERT_TRUE(point->CoinDispenser->IsActive());
    WalkTo({6, 0});
    EXPECT_FALSE(point->HeroInside());
    Spend(1.0f);
    EXPECT_EQ(Level(*point), 1);
    EXPECT_EQ(Coins(), 80);
}

TEST_F(TurrholdBuildPointTest, APaymentThatFindsTheWalletShortBuysNothingAndStartsAgainOnceTheCoinsAreBack) {
    GiveCoins(100);
    const Handle<TurrholdTowerBuildPoint> point = PlaceTowerPoint();
    Spend(2.3f);
    ASSERT_TRUE(point->CoinDispenser->IsActive());
    // Spending 90 elsewhere during the flight leaves 10 coins when 20 fall due. The payment is
    // then refused as a whole: the level stays at 0, the 10 coins remain and the dispenser stops.
    ASSERT_TRUE(Turrhold().SpendCoins(90));
    Spend(0.4f);
    EXPECT_EQ(Level(*point), 0);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(point->CoinDispenser->IsActive());

    // The wallet is back at exactly 20. The flight restarts within 0.1 s, and the 1.2 s spent in
    // total cover its 1 s but would be too short for a fill as well.
    GiveCoins(10);
    Spend(0.1f);
    EXPECT_TRUE(point->CoinDispenser->IsActive()) << "the hero stayed: no new fill is needed";
    Spend(1.1f);
    EXPECT_EQ(Level(*point), 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(TurrholdBuildPointTest, ATurningLookFacesTheFocusPointAndAnUpgradeKeepsItsFacing) {
    const auto near = [](Quaternion a, Quaternion b) { return Quaternion::Angle(a, b) < 0.01f; };
    Manager->FocusPoint = Spawn(R"({ "Position": [10, 10] })")->GetTransform();
    // The level is saved before the point is placed, so the point comes up with its tower already
    // standing and nothing has to be paid.
    Turrhold().SaveBuildPointState("turning", 1);
    const Handle<TurrholdTowerBuildPoint> point = PlaceTowerPoint(R"({ "Template": "Turrhold/TowerPoint",
        "Id": "turning", "TowerTypes": [{ "$type": "TurrholdTowerTypeConfig",
          "DefaultTemplate": "Tests/Battle/UnitView", "Levels": [{ "Cost": 5 }, { "Cost": 5 }] }] })");
    const Handle<Transform> first = point->CurrentView->ViewRoot;
    EXPECT_TRUE(near(first->LocalRotation(), Quaternion::AngleAxis(-45.0f, Vector3::Up)));

    // The target direction moves from (10, 10) to (10, -10), which takes the yaw from -45 to 45
    // degrees: a turn of 90 degrees in 2 s, of which about 45 are done after 1 s.
    point->RotateVisualToSmooth({10, -10}, 2.0f);
    StepSeconds(1.0f);
    const float halfway = Quaternion::Angle(first->LocalRotation(), Quaternion::AngleAxis(-45.0f, Vector3::Up));
    EXPECT_NEAR(halfway, 45.0f, 5.0f) << "eased half of the turn after half of the time";
    StepSeconds(1.2f);
    EXPECT_TRUE(near(first->LocalRotation(), Quaternion::AngleAxis(45.0f, Vector3::Up)));

    // Without a focus point the new view has nothing to face by itself, so its 45 degrees can only
    // have been carried over from the view it replaces.
    Manager->FocusPoint = {};
    Turrhold().SaveBuildPointState("turning", 2);
    Manager->RestoreTowerVisual(*point);
    EXPECT_NE(point->CurrentView->ViewRoot.Get(), first.Get()) << "a new look";
    EXPECT_TRUE(near(point->CurrentView->ViewRoot->LocalRotation(), Quaternion::AngleAxis(45.0f, Vector3::Up)));
}

TEST_F(TurrholdBuildPointTest, PointsRefuseInBattleAndAHeroStandingOnOneAfterwardsMustStepOutFirst) {
    GiveCoins(100);
    const Handle<TurrholdTowerBuildPoint> point = PlaceTowerPoint();
    Spend(0.5f);
    // The battle starts 0.5 s into the fill. The fill is dropped, and 3 s more on the spot buy
    // nothing.
    point->OnBattleStarted();
    Spend(3.0f);
    EXPECT_EQ(Level(*point), 0);
    EXPECT_FALSE(point->EmptyPlace->IsActiveSelf());

    // The hero is handed in so that the point can tell who is standing on it as it reopens; that
    // visit does not count until the hero has left.
    point->OnBattleEnded(&TheHero());
    EXPECT_TRUE(point->EmptyPlace->IsActiveSelf());
    Spend(3.0f);
    EXPECT_EQ(Level(*point), 0) << "the hero stood there when the battle ended";
    WalkTo({6, 0});
    WalkTo({0, 0});
    Spend(2.7f);
    EXPECT_EQ(Level(*point), 1);
}

TEST_F(TurrholdBuildPointTest, ALockedPointOpensOnceEnoughStagesAreWon) {
    GiveCoins(100);
    const Handle<TurrholdTowerBuildPoint> point =
        PlaceTowerPoint(R"({ "Template": "Turrhold/TowerPoint", "Id": "far", "UnlockedFromStage": 2 })");
    EXPECT_FALSE(point->IsActive);
    EXPECT_FALSE(point->EmptyPlace->IsActiveSelf());
    Spend(3.0f);
    EXPECT_EQ(Level(*point), 0);

    Saved().CompletedStages = 2;
    // The stage count alone is not shown to open the point; the end of a battle is the moment at
    // which it is looked at again.
    point->OnBattleEnded(&TheHero());
    EXPECT_TRUE(point->IsActive);
    EXPECT_TRUE(point->EmptyPlace->IsActiveSelf());

    // With the stage count back below 2, the saved level 1 is the only thing left that can keep
    // the point unlocked.
    Saved().CompletedStages = 0;
    Turrhold().SaveBuildPointState("far", 1);
    EXPECT_TRUE(point->IsUnlocked()) << "a point with a tower stays open";
}

TEST_F(TurrholdBuildPointTest, GlobalLevelsRunThroughTheTowerTypesAndTheLastOneKeepsLevelling) {
    const Handle<TurrholdTowerBuildPoint> point = PlaceTowerPoint(
        R"({ "Template": "Turrhold/TowerPoint", "TowerTypes": ["Turrhold/Towers/Gun1", "Turrhold/Towers/Gun2"] })");
    const Ref<TurrholdTowerTypeConfig> first = point->TowerTypes.at(0);
    const Ref<TurrholdTowerTypeConfig> second = point->TowerTypes.at(1);
    struct Case {
        int Global;
        Ref<TurrholdTowerTypeConfig> Type;
        int Local;
        bool Upgrade;
    };
    // The first type covers the global levels 0 to 2, so 3 is the second type's level 0 and 10 is
    // its level 10 - 3 = 7. A level of -1 counts as 0. A step is an upgrade only when its local
    // level is above 0, because level 0 brings in a new tower type.
    const std::vector<Case> cases = {
        {-1, first, 0, false}, {0, first, 0, false}, {2, first, 2, true},
        {3, second, 0, false}, {4, second, 1, true}, {10, second, 7, true},
    };
    for (const Case& test : cases) {
        const TurrholdTowerBuildPoint::TypeAndLevel found = point->GetTowerTypeAndLevel(test.Global);
        EXPECT_EQ(found.Type.Get(), test.Type.Get()) << test.Global;
        EXPECT_EQ(found.Level, test.Local) << test.Global;
        BuildPointState state;
        state.Level = test.Global;
        EXPECT_EQ(point->IsUpgrade(state), test.Upgrade) << test.Global;
        EXPECT_EQ(point->GetCurrentCost(state), test.Type->GetCost(test.Local)) << test.Global;
    }
    // A point without tower types answers with a null type, which callers have to check for.
    EXPECT_FALSE(New<TurrholdTowerBuildPoint>()->GetTowerTypeAndLevel(0).Type);
}

TEST_F(TurrholdBuildPointTest, TheArmourySellsItsStepsInOrderAndShutsAfterTheLast) {
    GiveCoins(100);
    const Handle<TurrholdEquipBuildPoint> armoury = SpawnWith<TurrholdEquipBuildPoint>(R"({
        "Template": "Turrhold/EquipPoint",
        "TurrholdEquipBuildPoint": { "EquipSteps": [
          { "Weapon": { "Equipment": "Equipment/Revolver", "Attack": 30 }, "Cost": 5 },
          { "Weapon": { "Equipment": "Equipment/Machete", "Attack": 40 }, "Cost": 5 },
          { "Weapon": { "Equipment": "Equipment/Revolver", "Rank": 1, "Attack": 45 }, "Cost": 5 }] } })");
    armoury->Init(Turrhold());
    Armouries.push_back(armoury);
    for (int bought = 1; bought <= 3; bought++) {
        BuildPointState state;
        // The level in the state is the number of steps already bought, and so also the index of
        // the step on offer.
        state.Level = bought - 1;
        EXPECT_EQ(armoury->IsUpgrade(state), bought == 3) << "the third step ranks up the revolver";
        Spend(2.0f);
        EXPECT_EQ(Level(*armoury), bought);
        WalkTo({6, 0});
        WalkTo({0, 0});
    }
    // Three steps at 5 coins each: 100 - 15 = 85.
    EXPECT_EQ(Coins(), 85);
    EXPECT_FALSE(armoury->IsActive);
    EXPECT_FALSE(armoury->TriggerDelegate->GetSceneObject().IsActiveSelf());
}

TEST_F(TurrholdBuildPointTest, ALongFrameFliesSeveralCoinsAtOnce) {
    const Ref<TurrholdCoinDispenser> dispenser = New<TurrholdCoinDispenser>();
    dispenser->Start(6, 0.05f, {});
    // At 0.05 s a coin, 0.2 s releases 4 of the 6 in a single update, and the next 0.1 s releases
    // the other 2. Update returns true only on the call that finishes the flight; a later call on
    // the idle dispenser returns false, so one flight cannot pay twice.
    EXPECT_FALSE(dispenser->Update(0.2f));
    EXPECT_EQ(dispenser->Dispensed, 4);
    EXPECT_TRUE(dispenser->Update(0.1f));
    EXPECT_FALSE(dispenser->IsActive());
    EXPECT_FALSE(dispenser->Update(0.1f));
}

}
}
