/*
 * Pins down three pure calculations of a skill's configuration: its bonus per level, its price per
 * level and the text of a value. Each check builds a configuration in memory and calls it
 * directly, so no profile or scene is needed.
 */
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"

#include "support/EngineTest.h"

#include <limits>

namespace game {
namespace {

struct BonusCase {
    std::vector<float> Values;
    float A;
    float B;
    bool RoundToInt;
    int Level;
    float Expected;
};

TEST(VirusLabSkillConfigTest, BonusTakesTheListThenTheLineRoundedToAtLeastOne) {
    // Levels count from 1 and read the list first; past its end the bonus is A + B * level, so
    // level 4 gives 1 + 10 * 4 = 41. The floor of 1 belongs to rounding: 0.4 becomes 1 when
    // rounded but stays 0.4 otherwise.
    const BonusCase cases[] = {
        {{2, 4, 6}, 0, 10, true, 1, 2},
        {{2, 4, 6}, 0, 10, true, 3, 6},
        {{2, 4, 6}, 1, 10, true, 4, 41},
        {{}, 0.4f, 0, true, 1, 1},
        {{}, 0.4f, 0, false, 1, 0.4f},
        {{}, 0.5f, 1, true, 1, 2},
        {{}, std::numeric_limits<float>::infinity(), 0, true, 2, 1},
    };
    for (const BonusCase& c : cases) {
        VirusLabSkillConfig::UpgradeSkillFormula formula;
        formula.BonusValues = c.Values;
        formula.A = c.A;
        formula.B = c.B;
        formula.RoundToInt = c.RoundToInt;
        EXPECT_FLOAT_EQ(formula.Get(c.Level), c.Expected) << "level " << c.Level << " with A " << c.A;
    }
}

TEST(VirusLabSkillConfigTest, PriceGrowsFromTheLastListedCostAndRoundsHalvesAwayFromZero) {
    VirusLabSkillConfig::UpgradeSkillPriceFormula formula;
    formula.CostValues = {100, 150};
    formula.A = 1.5f;
    EXPECT_EQ(formula.Get(1), 100);
    EXPECT_EQ(formula.Get(2), 150);
    // Past the list, the last cost is multiplied by A for each further level: 150 * 1.5 = 225,
    // then 225 * 1.5 = 337.5.
    EXPECT_EQ(formula.Get(3), 225);
    EXPECT_EQ(formula.Get(4), 338) << "337.5 goes up";
    VirusLabSkillConfig::UpgradeSkillPriceFormula empty;
    EXPECT_EQ(empty.Get(1), 1);
    EXPECT_EQ(empty.Get(7), 1);
}

TEST(VirusLabSkillConfigTest, ValuesShowRoundedToTwoDecimalsInTheirPattern) {
    VirusLabSkillConfig skill;
    EXPECT_EQ(skill.FormatValue(12.0f), "12");
    // 1.125 is exact in binary, so this is a true tie and shows the rounding rule rather than a
    // float error.
    EXPECT_EQ(skill.FormatValue(1.125f), "1.12") << "halves to even";
    skill.ValueFormat = "0.0";
    EXPECT_EQ(skill.FormatValue(2.26f), "2.3");
    skill.ValueFormat = "0";
    EXPECT_EQ(skill.FormatValue(120.4f), "120");
}

}
}
