/*
 * Checks how the two shops progress: skill levels are bought up to the cap of the shop's star, and
 * a new star opens once enough levels have been bought and its price in coins can be paid. The
 * profile is loaded but not started, so no run is active and the balances hold just what a test
 * puts there. The CanUpgrade methods carry the conditions, while the Upgrade methods are called
 * directly to bring the shop into a wanted state. Upgrades also feed the hero level, which is
 * passed on to the league's board.
 */
#include "modes/virus_lab/state/VirusLabProfileTest.h"

#include "meta/leagues/LeagueComponent.h"
#include "meta/leagues/LeagueConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "support/EngineTest.h"

namespace game {
namespace {

Ref<VirusLabSkillConfig> Skill(std::int32_t id, std::vector<std::int32_t> maxLevelByStar, std::int32_t price) {
    Ref<VirusLabSkillConfig> skill = New<VirusLabSkillConfig>();
    skill->SkillId = id;
    skill->MaxLevelByStar = std::move(maxLevelByStar);
    skill->UpgradePrice.CostValues = {price};
    // The price past the list is the last cost times A, so a factor of 0 keeps later levels from
    // costing more than the first and the tests' cash lasts.
    skill->UpgradePrice.A = 0.0f;
    return skill;
}

/// A profile with the event's configuration: two stars in each shop, a cash skill and a coins skill.
class VirusLabShopProgressionTest : public VirusLabProfileTest {
protected:
    VirusLabShopProgressionTest() {
        Event->CashStars = {{.Price = 50, .RequiredUpgrades = 5}, {.Price = 120, .RequiredUpgrades = 12}};
        Event->CoinsStars = {{.Price = 30, .RequiredUpgrades = 2}, {.Price = 60, .RequiredUpgrades = 4}};
        Event->CashSkills = {CashSkill};
        Event->CoinsSkills = {CoinsSkill};
        // The league needs both the board and its type in the statistics mapping; the hero level
        // test reads its score from there.
        LeagueConfig::LeaderboardConfig board;
        board.Type = LeaderboardType::VirusLab;
        Leagues->Leaderboards = {board};
        Leagues->MapToStatisticsTypes = {LeaderboardType::VirusLab};
        SetClock(Now);
        // Comes last because the profile is loaded from the configuration filled in above.
        MakeProfileFrom(New<ProfileModel>());
    }

    // The caps leave one level to spare at star 0: 6 against the 5 upgrades the first star
    // requires.
    Ref<VirusLabSkillConfig> CashSkill = Skill(1, {6, 13}, 10);
    Ref<VirusLabSkillConfig> CoinsSkill = Skill(2, {2, 4}, 5);
};

TEST_F(VirusLabShopProgressionTest, AStarCapsEachSkillAndTheLastElementServesBeyond) {
    const Ref<VirusLabSkillConfig> skill = Skill(5, {0, 2, 5}, 1);
    // The cap at star 0 is 0, which is what locked means.
    EXPECT_FALSE(VirusLab().IsSkillUnlocked(skill.Get(), 0));
    EXPECT_EQ(VirusLab().GetSkillMaxLevel(skill.Get(), 1), 2);
    EXPECT_EQ(VirusLab().GetSkillMaxLevel(skill.Get(), 7), 5);
    EXPECT_EQ(VirusLab().GetSkillMaxTotalLevel(skill.Get()), 5);
    // Takes a level and returns the first star whose cap is above it: level 0 gives 1, level 2
    // gives 2. Level 5 is the total cap, so the result is 3, the size of the list, meaning that no
    // star raises it.
    EXPECT_EQ(VirusLab().GetSkillNextUpgradeAtStar(skill.Get(), 0), 1);
    EXPECT_EQ(VirusLab().GetSkillNextUpgradeAtStar(skill.Get(), 2), 2);
    EXPECT_EQ(VirusLab().GetSkillNextUpgradeAtStar(skill.Get(), 5), 3);
    EXPECT_EQ(VirusLab().GetSkillLevel(nullptr), 0);
    EXPECT_FALSE(VirusLab().IsSkillUnlocked(Skill(6, {}, 1).Get(), 0)) << "no caps: locked at every star";
}

TEST_F(VirusLabShopProgressionTest, ACashSkillNeedsRoomUnderItsCapAndTheCash) {
    VirusLab().AddCash(9);
    EXPECT_FALSE(VirusLab().CanUpgradeCashSkill(CashSkill.Get())) << "one cash too few";
    VirusLab().AddCash(100);
    EXPECT_TRUE(VirusLab().CanUpgradeCashSkill(CashSkill.Get()));
    for (int level = 0; level < 6; ++level) {
        VirusLab().UpgradeCashSkill(CashSkill.Get());
    }
    // Six levels cost at most 60 of the 109 cash, so it is the cap of 6 that refuses the seventh
    // and not the price.
    EXPECT_FALSE(VirusLab().CanUpgradeCashSkill(CashSkill.Get())) << "at the cap of star 0";
}

TEST_F(VirusLabShopProgressionTest, StarsAreBoughtWithCoinsAfterEnoughLevels) {
    VirusLab().AddCash(10000);
    // One coin short of the first star's price of 50, with 10000 cash in hand.
    VirusLab().SetCoins(49);
    for (int level = 0; level < 5; ++level) {
        VirusLab().UpgradeCashSkill(CashSkill.Get());
    }
    EXPECT_EQ(VirusLab().GetCashUpgradedCount(), 5);
    EXPECT_EQ(VirusLab().GetCashMaxCount(), 5);
    EXPECT_FALSE(VirusLab().CanUpgradeCashStar()) << "a star is paid in coins, not cash";
    VirusLab().SetCoins(50);
    EXPECT_TRUE(VirusLab().CanUpgradeCashStar());
    VirusLab().UpgradeCashStar();
    EXPECT_EQ(VirusLab().GetCashUpgradedCount(), 0);
    // RequiredUpgrades is a running total over the stars, while the shop shows progress since the
    // last one: 12 - 5 = 7 still to buy, counted again from 0.
    EXPECT_EQ(VirusLab().GetCashMaxCount(), 7);
    EXPECT_EQ(VirusLab().CashStarUpgradePrice(), 120);
    // The star is written straight into the saved record to reach the end of the list without
    // buying the levels for it.
    Saved().CashStar = 2;
    EXPECT_EQ(VirusLab().CashStarUpgradePrice(), 0) << "past the last star";
    EXPECT_FALSE(VirusLab().CanUpgradeCashStar());
}

TEST_F(VirusLabShopProgressionTest, ACoinsLevelRaisesTheHeroLevelAndTheBoardOnce) {
    std::vector<std::string> events;
    VirusLab().OnShopChanged.Add([&] { events.push_back("shop"); });
    VirusLab().OnHeroLevelChanged.Add([&] { events.push_back("level"); });
    // No coins were added, yet the level rises: UpgradeCoinsSkill leaves the check to its caller.
    VirusLab().UpgradeCoinsSkill(CoinsSkill.Get());
    EXPECT_EQ(VirusLab().HeroLevel(), 4);
    // The order matters to listeners: the shop's change is announced before the hero level's.
    EXPECT_EQ(events, (std::vector<std::string>{"shop", "level"}));
    EXPECT_EQ(Profile->League().GetLeaderboard(LeaderboardType::VirusLab)->Score, 4);

    // With 0 hero levels per cash upgrade the shop still changes, but the hero level stays at 4
    // and its event must not be raised.
    Event->CashLevelsPerUpgrade = 0;
    events.clear();
    VirusLab().UpgradeCashSkill(CashSkill.Get());
    EXPECT_EQ(VirusLab().HeroLevel(), 4);
    EXPECT_EQ(events, std::vector<std::string>{"shop"}) << "no level gained, none announced";
}

TEST_F(VirusLabShopProgressionTest, AnEmptyStarListHasNoStarToBuy) {
    Event->CashStars.clear();
    // Coins are plentiful, so the refusal below comes from the missing star and not from the
    // price.
    VirusLab().SetCoins(1000);
    EXPECT_EQ(VirusLab().GetCashMaxCount(), 0);
    EXPECT_EQ(VirusLab().CashStarUpgradePrice(), 0);
    EXPECT_FALSE(VirusLab().CanUpgradeCashStar());
}

TEST_F(VirusLabShopProgressionTest, TheCheatTakesBothShopsToTheirEndFree) {
    VirusLab().CheatMaxShops();
    EXPECT_EQ(VirusLab().CashStar(), 2);
    EXPECT_EQ(VirusLab().CoinsStar(), 2);
    // With both stars bought the star index is 2, past the two caps, so the last cap applies: 13
    // here and 4 for the coins skill.
    EXPECT_EQ(VirusLab().GetSkillLevel(CashSkill.Get()), 13);
    EXPECT_EQ(VirusLab().GetSkillLevel(CoinsSkill.Get()), 4);
    // Any currency used on the way must not be left over, or the cheat would change the balances
    // too.
    EXPECT_EQ(VirusLab().Coins(), 0);
    EXPECT_EQ(VirusLab().Cash(), 0);
    EXPECT_FALSE(VirusLab().CanUpgradeAnything());
}

}
}
