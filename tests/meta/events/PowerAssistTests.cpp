/*
 * Checks the help a player gets from comparing coins spent with coins expected at a stage. Missing
 * expectations are first resolved by extending the last known step, the difference then becomes a
 * power within a clamp, and the inverse turns a power back into coins.
 */
#include "meta/events/IPowerAssistContext.h"
#include "meta/events/PowerAssistConfig.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

/// Expectations by stage and the coins spent, as an event would report them.
class Spending final : public IPowerAssistContext {
public:
    Spending(std::vector<int> expected, int spent) : _expected(std::move(expected)), _spent(spent) {}

    int LevelCount() const override { return static_cast<int>(_expected.size()); }
    // Unchecked access: the index must stay below LevelCount.
    int ExpectedSpentCoinAt(int index) const override { return _expected[index]; }
    int SpentCoins() const override { return _spent; }

    // The function captures this, so it must not outlive the object.
    PowerAssistConfig::ExpectedAt AsFunction() const {
        return [this](std::int32_t index) { return _expected[index]; };
    }

private:
    std::vector<int> _expected;
    int _spent;
};

TEST(PowerAssistTest, MissingExpectationsContinueTheLastStep) {
    struct Case {
        std::vector<int> expected;
        int level;
        int resolved;
    };
    // For {100, 200} the last step is 100, so level 4 gives 200 + 3 × 100 = 500.
    const std::vector<Case> cases = {
        {{100, 200, 0}, 2, 300},  // a stage without a number
        {{100, 200}, 4, 500},     // past the designed stages
        {{}, 3, 0},               // nothing designed
        {{0, 50}, 1, 50},         // a later stage restarts the walk
    };
    for (const Case& c : cases) {
        const Spending spending(c.expected, 0);
        EXPECT_EQ(PowerAssistConfig::ResolveExpected(spending, c.level), c.resolved) << c.level;
    }
}

TEST(PowerAssistTest, PowerFollowsTheCoinsBehindOrAheadWithinTheClamp) {
    // Stage 2 resolves to 300 and each coin is worth 0.01: 250 gives 1 + 0.5, while 400 would give
    // 0 and is held at 0.5.
    const PowerAssistConfig config;
    EXPECT_FLOAT_EQ(config.GetPower(Spending({100, 200, 0}, 250), 2), 1.5f);
    EXPECT_FLOAT_EQ(config.GetPower(Spending({100, 200, 0}, 400), 2), 0.5f);
    EXPECT_FLOAT_EQ(config.GetPower(Spending({100, 200, 0}, 290), 2), 1.1f);
    EXPECT_FLOAT_EQ(config.GetPower(Spending({}, 0), 0), 1.0f);
}

TEST(PowerAssistTest, SpentCoinsForPowerInvertsThePower) {
    const PowerAssistConfig config;
    const Spending spending({100, 200, 0}, 0);
    // 300 - 0.2 / 0.01 = 280. Powers of 0.4 and 9.0 are first clamped to 0.5 and 1.5, giving 350
    // and 250.
    EXPECT_EQ(config.GetSpentCoinsForPower(3, spending.AsFunction(), 2, 1.2f), 280);
    EXPECT_EQ(config.GetSpentCoinsForPower(3, spending.AsFunction(), 2, 0.4f), 350);
    EXPECT_EQ(config.GetSpentCoinsForPower(3, spending.AsFunction(), 2, 9.0f), 250);
    EXPECT_EQ(config.GetSpentCoinsForPower(0, spending.AsFunction(), 2, 1.2f), 0);
}

TEST(PowerAssistTest, SpentCoinsForPowerNeverGoesBelowZero) {
    PowerAssistConfig config;
    // The wider cap lets 4.0 through, and 100 - 300 would be negative.
    config.MaxPowerCoeff = 5.0f;
    const Spending spending({100}, 0);
    EXPECT_EQ(config.GetSpentCoinsForPower(1, spending.AsFunction(), 0, 4.0f), 0);
}

}
}
