/*
 * Checks the lab's balance formulas directly on configuration objects, without a profile: power
 * assist, farm prices and bonuses, and the upgrades a star requires. The cases concentrate on the
 * edges of the lists and on clamping.
 */
#include "modes/virus_lab/state/VirusLabConfig.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(VirusLabConfigTest, PowerAssistScalesByCoinsSpentAgainstTheExpectationWithinItsBounds) {
    const VirusLabConfig::PowerAssistSettings assist;
    EXPECT_FLOAT_EQ(assist.GetPower(-1, 500), 1.0f) << "no expectation, no assist";
    EXPECT_FLOAT_EQ(assist.GetPower(100, 100), 1.0f);
    // The first argument is the expected spending, the second the actual. Each coin below
    // expectation adds 0.01 and each coin above takes off 0.02: 1 + 100 * 0.01 = 2 here, and 1 -
    // 10 * 0.02 = 0.8 in the last case. Results stay within 0.5 and 1.5.
    EXPECT_FLOAT_EQ(assist.GetPower(100, 0), 1.5f) << "2 clamped to the most";
    EXPECT_FLOAT_EQ(assist.GetPower(0, 100), 0.5f) << "-1 clamped to the least";
    EXPECT_FLOAT_EQ(assist.GetPower(130, 100), 1.3f);
    EXPECT_FLOAT_EQ(assist.GetPower(100, 110), 0.8f);
}

TEST(VirusLabConfigTest, FarmFormulasUseTheirListsThenTheirLine) {
    VirusLabConfig::UpgradeFarmSkillPriceFormula price;
    price.CostValues = {10, 20};
    price.A = 5.0f;
    price.B = 7.5f;
    EXPECT_EQ(price.Get(1), 10);
    EXPECT_EQ(price.Get(2), 20);
    // Past the list the price is A + B * level: 5 + 7.5 * 3 = 27.5. Level 0 lies before the list
    // and uses the line too, giving 5.
    EXPECT_EQ(price.Get(3), 28) << "27.5 goes away from zero";
    EXPECT_EQ(price.Get(0), 5);
    price.A = -20.0f;
    price.B = 1.0f;
    EXPECT_EQ(price.Get(5), 1) << "never below 1";

    VirusLabConfig::UpgradeFarmSkillFormula bonus;
    EXPECT_EQ(bonus.Get(3), 0);
    bonus.BonusValues = {2, 4, 6};
    EXPECT_EQ(bonus.Get(0), 2);
    EXPECT_EQ(bonus.Get(1), 2);
    EXPECT_EQ(bonus.Get(3), 6);
    // Unlike the price, the bonus has no line: levels outside the list take its nearest end.
    EXPECT_EQ(bonus.Get(9), 6);
}

TEST(VirusLabConfigTest, RequiredUpgradesClampToTheLastStar) {
    const std::vector<VirusLabConfig::StageUpgrade> stars = {{.Price = 50, .RequiredUpgrades = 5},
                                                             {.Price = 120, .RequiredUpgrades = 12}};
    // A star below 0 requires nothing, one past the end repeats the last entry, and an empty list
    // gives 0.
    EXPECT_EQ(VirusLabConfig::GetRequiredUpgrades(stars, -1), 0);
    EXPECT_EQ(VirusLabConfig::GetRequiredUpgrades(stars, 0), 5);
    EXPECT_EQ(VirusLabConfig::GetRequiredUpgrades(stars, 2), 12);
    EXPECT_EQ(VirusLabConfig::GetRequiredUpgrades({}, 0), 0);
}

}
}
