/*
 * Checks the money box from its start through filling, discount and purchase to the popups and the
 * button that show it. The box moves on only when it is updated: that call starts an inactive box,
 * or advances one whose days are over. The tests therefore set the player's clock first and update
 * afterwards. Buying leaves the box inactive until the next update.
 */
#include "core/services/TimeController.h"
#include "engine/format/DateTime.h"
#include "engine/storage/Preferences.h"
#include "meta/moneybox/MoneyBoxButton.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/moneybox/MoneyboxPopupConditions.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileContainer.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

// In seconds, the unit of the clock and of the box's remaining time.
constexpr int32_t Day = 86400;

/// A current profile with an open money box of three levels of three days each; the first holds 100 to 1,100 gems.
class MoneyboxTest : public EngineTest, protected PlayerClock {
protected:
    MoneyboxTest() {
        Config->LevelsByConditions = {
            {.Condition = nullptr, .Levels = {Box(100, 1100), Box(200, 1200), Box(300, 1300)}}};
        // Only the first level gets a discount range, from 10 to 50 percent, so the discount tests
        // stay on that level.
        Config->LevelsByConditions[0].Levels[0].SalesStart = 10;
        Config->LevelsByConditions[0].Levels[0].SalesEnd = 50;
        SetNow(Start);
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    static MoneyBoxConfig::Level Box(int32_t start, int32_t cap) {
        return {.Days = 3,
                .GemsStart = start,
                .GemsForUnlockPurchase = start * 2,
                .Gems = cap,
                .AddByWinLevel = 50,
                .PurchaseTier = 2};
    }

    MoneyboxComponent& Box() const { return Profile->Moneybox(); }

    Ref<MoneyBoxConfig> Config = New<MoneyBoxConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(MoneyboxTest, ABoxStartsThenMovesOnOneLevelWhenItsDaysAreOverAndWraps) {
    EXPECT_FALSE(Box().Activated());
    Box().UpdateMoneyBox();
    EXPECT_TRUE(Box().Activated());
    EXPECT_EQ(Box().Collected(), 100);
    EXPECT_EQ(Box().GetMoneyBoxRemainTime(), 3 * Day);

    Box().AddToMoneyBox(300);
    // One second before the end the level still stands, with its 100 starting gems and the 300
    // added.
    SetNow(Start + 3 * Day - 1);
    Box().UpdateMoneyBox();
    EXPECT_EQ(Box().Level(), 0);
    EXPECT_EQ(Box().Collected(), 400);

    // The end itself already counts as over. The next level begins with its own 200 gems, and the
    // 400 collected are not carried along.
    SetNow(Start + 3 * Day);
    Box().UpdateMoneyBox();
    EXPECT_EQ(Box().Level(), 1);
    EXPECT_EQ(Box().Collected(), 200);

    SetNow(Start + 30 * Day);
    Box().UpdateMoneyBox();
    EXPECT_EQ(Box().Level(), 2) << "one call advances one level";
    // The last of the three levels has run out as well, so the index returns to 0.
    SetNow(Start + 40 * Day);
    Box().UpdateMoneyBox();
    EXPECT_EQ(Box().Level(), 0);
}

TEST_F(MoneyboxTest, WinsFillUpToTheCapAndCountOnlyTheRealIncrease) {
    Box().UpdateMoneyBox();
    Box().AddToMoneyBox(0);
    Box().AddToMoneyBox(-5);
    EXPECT_EQ(Box().Collected(), 100);
    // 100 + 980 is 1080, which leaves room for 20 gems below the cap of 1100. Of the next 50 only
    // those 20 are added and counted as not seen.
    Box().AddToMoneyBox(980);
    EXPECT_FALSE(Box().IsMoneyBoxFull());
    Box().MarkGemsSeen();
    Box().AddToMoneyBox(50);
    EXPECT_EQ(Box().Collected(), 1100);
    EXPECT_EQ(Box().NotSeenGems(), 20);
    EXPECT_TRUE(Box().IsMoneyBoxFull());
}

TEST_F(MoneyboxTest, DiscountSpreadsOverTheFillAndRoundsUpToTens) {
    Box().UpdateMoneyBox();
    // The discount is 10 plus 40 times the filled share of the 1000 gems between start and cap.
    // Adding 175 gives 10 + 7 = 17, which rounds up to 20.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 10}, {500, 30}, {175, 20}, {1000, 50}};
    for (const auto& [added, percent] : cases) {
        // Buying and updating gives every case a fresh box of 100 gems, so the amounts do not add
        // up across cases.
        Box().BuyMoneyBox();
        Box().UpdateMoneyBox();
        Box().AddToMoneyBox(added);
        EXPECT_EQ(Box().GetDiscountPercent(), percent) << "added " << added;
    }
}

TEST_F(MoneyboxTest, ACapAtTheStartShowsTheStartDiscountInsteadOfDividingByZero) {
    // Start and cap are both 100, so there is no range to take a share of. The start discount of
    // 47 is still rounded up to 50.
    Config->LevelsByConditions[0].Levels[0].Gems = 100;
    Config->LevelsByConditions[0].Levels[0].SalesStart = 47;
    Box().UpdateMoneyBox();
    EXPECT_EQ(Box().GetDiscountPercent(), 50);
}

TEST_F(MoneyboxTest, BuyingGrantsTheGemsAndStartsOverAtTheFirstLevel) {
    Box().UpdateMoneyBox();
    // After seven days the update moves the box to its second level, which starts at 200; 250 more
    // make 450.
    SetNow(Start + 7 * Day);
    Box().UpdateMoneyBox();
    Box().AddToMoneyBox(250);
    const int gems = Profile->Resources().Gems();
    const RewardList rewards = Box().BuyMoneyBox();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->Amount(), 450);
    // The purchase has already put the gems into the wallet. The returned list tells what was
    // granted, and granting it again would pay twice.
    EXPECT_EQ(Profile->Resources().Gems(), gems + 450);
    EXPECT_FALSE(Box().Activated());
    Box().UpdateMoneyBox();
    EXPECT_EQ(Box().Level(), 0);
    EXPECT_EQ(Box().Collected(), 100);
}

}
}

namespace game {

TEST_F(MoneyboxTest, TheMainMenuShowsTheBoxOncePerLevelAndOnceMoreWhenItIsFull) {
    PopupShowConditions::Moneybox opened;
    PopupShowConditions::MoneyboxFull full;
    EXPECT_FALSE(opened.UpdateShowStatus()) << "a box that has not started";

    Box().UpdateMoneyBox();
    // A true answer also records the level as shown, so asking is not repeatable. Level 0 must
    // differ from having no record, or the first box would never be announced.
    EXPECT_TRUE(opened.UpdateShowStatus());
    EXPECT_FALSE(opened.UpdateShowStatus()) << "the same level again";
    EXPECT_FALSE(full.UpdateShowStatus()) << "100 of 1,100 gems";

    // 100 + 1000 reaches the cap of 1100 exactly, which counts as full.
    Box().AddToMoneyBox(1000);
    EXPECT_TRUE(full.UpdateShowStatus());
    EXPECT_FALSE(full.UpdateShowStatus());

    SetNow(Start + 3 * Day);
    Box().UpdateMoneyBox();
    EXPECT_TRUE(opened.UpdateShowStatus()) << "the next level";
    // Each condition keeps its own record of the level it last showed: the opening popup has moved
    // on to level 1, while the full one stays at level 0.
    EXPECT_EQ(Preferences::GetInt("Moneybox"), 1);
    EXPECT_EQ(Preferences::GetInt("MoneyboxFull"), 0);
}

TEST_F(MoneyboxTest, TheButtonCountsTheBoxDownOnceASecondAndLeavesWhenItEnds) {
    Box().UpdateMoneyBox();
    SetNow(Start + 3 * Day - 2);
    const Handle<MoneyBoxButton> button =
        Spawn(R"({ "Template": "Moneybox/MoneyBoxButton" })")->GetComponent<MoneyBoxButton>();
    const std::string atFirst = button->TimerText->GetText();

    // The clock is set by hand while the frames run on their own time. The box now has one second
    // left, but the text waits for the button's next refresh.
    SetNow(Start + 3 * Day - 1);
    RunSeconds(0.5f);
    EXPECT_EQ(button->TimerText->GetText(), atFirst) << "within the first second";
    // Together with the earlier 0.5 this makes 1.1 seconds of frames, enough for one refresh.
    RunSeconds(0.6f);
    EXPECT_NE(button->TimerText->GetText(), atFirst) << "after a second";

    SetNow(Start + 3 * Day);
    RunSeconds(1.0f);
    EXPECT_FALSE(button) << "the box has run out";
}

}
