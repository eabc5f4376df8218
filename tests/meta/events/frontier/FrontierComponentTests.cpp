/*
 * Checks the frontier event's core rules by moving a fake server clock and reading the component
 * that the fixture's profile owns. A test may first reshape the shared configuration objects, then
 * calls StartLaunch, which builds the profile and opens the main menu; Frontier() needs that
 * profile. Several tests write straight into State() to reach a level or a start time without
 * playing. The expected numbers follow from the fixture: 60 levels, one common and one season
 * skill, and a launch every two weeks.
 */
#include "meta/events/frontier/FrontierFixture.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/EventCoinsRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/PriceConsumeType.h"

namespace game {
namespace {

// The cap grows as 30 + (day - 3) from day 4 on, so level 31 belongs to day 4 and level 55 to day
// 28. A level also needs the one before it to be won, which is why CanPlay(2) fails on day 1
// although the cap is 30.
TEST_F(FrontierTest, LevelsOpenInOrderAndOneADayFromTheFourthDay) {
    StartLaunch();
    EXPECT_EQ(Frontier().EventDay(), 1);
    EXPECT_TRUE(Frontier().CanPlay(1));
    EXPECT_FALSE(Frontier().CanPlay(2)) << "level 1 is not won yet";
    EXPECT_EQ(Frontier().UnlockedLevelCap(), 30);

    Frontier().State().CompletedLevel = 30;
    // Ten seconds into the third day. Day 4 begins at Start + 3 * Day, which leaves Day - 10
    // seconds; days count from the launch's start, not from the activation 100 seconds later.
    SetClock(Start + 2 * Day + 10);
    EXPECT_EQ(Frontier().EventDay(), 3);
    EXPECT_FALSE(Frontier().CanPlay(31)) << "level 31 opens on day 4";
    EXPECT_EQ(Frontier().TimeToUnlock(31), Day - 10);
    SetClock(Start + 3 * Day);
    EXPECT_TRUE(Frontier().CanPlay(31));
    EXPECT_EQ(Frontier().TimeToUnlock(31), 0);
    EXPECT_EQ(Frontier().UnlockDayOf(55), 28);
    // Zero therefore does not mean playable: an open level and one past the maximum give the same
    // answer, and CanPlay has to tell them apart.
    EXPECT_EQ(Frontier().TimeToUnlock(56), 0) << "beyond the cap a level never opens";
}

TEST_F(FrontierTest, TheCapNeverPassesTheLevelsOrTheMaximum) {
    Event->MaxLevel = 20;
    Season->Levels.resize(25);
    StartLaunch();
    EXPECT_EQ(Frontier().UnlockedLevelCap(), 20) << "the maximum caps the initial levels too";
    Event->MaxLevel = 55;
    // Day 41 would allow 30 + 38 = 68 levels. The maximum cuts that to 55 and the season's 25
    // levels cut it again, so the smallest of the three wins.
    SetClock(Start + 40 * Day);
    EXPECT_EQ(Frontier().UnlockedLevelCap(), 25);
}

TEST_F(FrontierTest, TheEventDayStartsAtOneEvenBeforeTheStart) {
    StartLaunch();
    // The start now lies 4900 seconds ahead of the clock, so the elapsed time is negative and the
    // day has to be held at 1.
    Frontier().State().StartTimestamp = Start + 5000;
    EXPECT_EQ(Frontier().EventDay(), 1);
}

TEST_F(FrontierTest, SeasonsAndTheirIconsWrapRoundByLaunchNumber) {
    std::vector<Ref<FrontierSeasonConfig>> seasons;
    for (int index = 0; index < 3; ++index) {
        seasons.push_back(New<FrontierSeasonConfig>());
        seasons.back()->Hero = New<HeroConfig>();
        seasons.back()->Hero->Icon = New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
    }
    Event->Seasons = seasons;
    StartLaunch();
    // With three seasons, 5 wraps to index 2 and 6 to index 0. A plain C++ remainder of -1 by 3 is
    // -1, so a negative number needs an extra turn to land on index 2.
    EXPECT_EQ(Event->SeasonAt(5), seasons[2]);
    EXPECT_EQ(Event->SeasonAt(-1), seasons[2]);
    EXPECT_EQ(Frontier().GetCalendarIcon(6), seasons[0]->Hero->Icon);
}

TEST_F(FrontierTest, UpgradesSpendTheirPricesAndRefundsGiveTheLastOneBack) {
    StartLaunch();
    FrontierPartSkills& skills = Frontier().Skills();
    // Index 0 is the common skill and index 1 the season's own; SkillLevels uses the same order.
    ASSERT_EQ(skills.Count(), 2);
    skills.AddCoin(65);
    for (int step = 0; step < 3; ++step) {
        skills.Upgrade(0);
    }
    EXPECT_EQ(skills.LevelOf(0), 3);
    // The three steps cost 10 + 20 + 30 = 60 of the 65 coins. A refund undoes just the last step,
    // so 30 come back, the balance becomes 35 and 10 + 20 = 30 remain spent.
    EXPECT_EQ(skills.Coin(), 5);
    EXPECT_EQ(skills.CalcSpentCoin(), 60);
    EXPECT_FALSE(skills.CanUpgrade(0)) << "at the maximum";
    EXPECT_EQ(skills.RefundValue(0), 30);
    ASSERT_TRUE(skills.Refund(0));
    EXPECT_EQ(skills.Coin(), 35);
    EXPECT_EQ(skills.CalcSpentCoin(), 30);
    EXPECT_EQ(Frontier().SpentCoins(), 30) << "the power assist reads the same coins";
}

TEST_F(FrontierTest, StepsPastThePriceListCostAndReturnNothing) {
    // Five levels against three prices: steps four and five have no price and are free, so 60
    // coins reach level 5. The last step cost nothing, hence its refund value is 0.
    Common->MaxLevel = 5;
    StartLaunch();
    FrontierPartSkills& skills = Frontier().Skills();
    skills.AddCoin(60);
    for (int step = 0; step < 5; ++step) {
        skills.Upgrade(0);
    }
    EXPECT_EQ(skills.LevelOf(0), 5);
    EXPECT_EQ(skills.Coin(), 0);
    EXPECT_EQ(skills.RefundValue(0), 0);
    EXPECT_EQ(skills.PricesOf(1), Event->DefaultSkillPrices) << "a skill without prices takes the defaults";
    EXPECT_FALSE(skills.Refund(1)) << "nothing to refund at level 0";
}

TEST_F(FrontierTest, SkillValuesComeFromTheListOrPerLevel) {
    struct Case {
        std::vector<float> values;
        float perLevel;
        int level;
        float expected;
    };
    // A level past the list takes its last value, level 0 gives 0 even with a list, and an empty
    // list falls back to the level times PerLevel, 4 x 1.5 = 6.
    for (const Case& c : {Case{{2, 4, 6}, 0, 5, 6}, Case{{2, 4, 6}, 0, 0, 0}, Case{{}, 1.5f, 4, 6}}) {
        FrontierSkillConfig skill;
        skill.Values = c.values;
        skill.PerLevel = c.perLevel;
        EXPECT_FLOAT_EQ(skill.GetValueForLevel(c.level), c.expected) << "level " << c.level;
    }
    StartLaunch();
    // The second entry is the season skill's level. Level 2 reads the second value of {2, 4, 6},
    // so levels count from 1 into the list; an unknown id yields 0 instead of failing.
    Frontier().State().SkillLevels = {0, 2};
    EXPECT_FLOAT_EQ(Frontier().Skills().UltSkillValue("Ult"), 4);
    EXPECT_FLOAT_EQ(Frontier().Skills().UltSkillValue("Nothing"), 0);
}

TEST_F(FrontierTest, UpgradeCoinsGotWhileTheScreenIsOpenAreSeen) {
    StartLaunch();
    Profile->Resources().CollectRewards(FrontierUpgradeCoinReward().WithAmount(7), "Test");
    EXPECT_EQ(Frontier().Skills().NotSeenCoin(), 7);
    // From here until the popup closes, new coins raise the balance but not the unseen count: 7 +
    // 5 = 12 are held while 7 stay unseen. Closing clears the count.
    Frontier().OnPopupOpened();
    Profile->Resources().CollectRewards(FrontierUpgradeCoinReward().WithAmount(5), "Test");
    EXPECT_EQ(Frontier().Skills().NotSeenCoin(), 7);
    EXPECT_EQ(Frontier().Skills().Coin(), 12);
    Frontier().OnPopupClosed();
    EXPECT_EQ(Frontier().Skills().NotSeenCoin(), 0);
}

TEST_F(FrontierTest, OnlyRealMoneyPurchasesCountAsBoughtCoins) {
    StartLaunch();
    ReceivedRewards received;
    // The purchase holds coins and gems together, and just the 50 upgrade coins may be counted.
    // The same list is then passed as a gem purchase, which must leave the total at 50.
    received.Add(FrontierUpgradeCoinReward().WithAmount(50), std::nullopt);
    received.Add(New<GemsReward>(100), std::nullopt);
    Profile->Resources().OnCompleteShopItemPurchase(PriceConsumeType::InApp, received);
    EXPECT_EQ(Frontier().State().InAppUpgradeCoin, 50);
    Profile->Resources().OnCompleteShopItemPurchase(PriceConsumeType::Gems, received);
    EXPECT_EQ(Frontier().State().InAppUpgradeCoin, 50);
}

TEST_F(FrontierTest, ANewLaunchStartsTheProgressAfresh) {
    StartLaunch();
    Frontier().State().CompletedLevel = 12;
    Frontier().Skills().AddCoin(40);
    Frontier().Skills().Upgrade(0);
    // Launches are two weeks apart, so this is ten seconds into launch 2. Progress, the 30 coins
    // left after the upgrade and the skill levels all have to go, while the level list keeps one
    // zero for each skill.
    SetClock(Start + 2 * Week + 10);
    Profile->BeforeMainMenuLoaded();
    EXPECT_EQ(Frontier().ActivatedNum(), 2);
    EXPECT_EQ(Frontier().CompletedLevel(), 0);
    EXPECT_EQ(Frontier().Skills().Coin(), 0);
    EXPECT_EQ(Frontier().State().SkillLevels, (std::vector<std::int32_t>{0, 0}));
}

}
}
