/*
 * Runs a table of coin counts and rates through CompensationMail::GemsForCoins: 37 coins at 2 give
 * 74, while the 5000000000 of 50 coins at 100000000 does not fit 32 bits and gives INT32_MAX.
 */
#include "meta/mail/CompensationMail.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace game {
namespace {

struct GemsCase {
    std::int32_t Coins;
    std::int32_t GemsPerCoin;
    std::int32_t Gems;
};

TEST(CompensationMailTest, GemsForCoinsPaysNothingBelowOneAndCapsAWrappingProduct) {
    const GemsCase cases[] = {
        {0, 5, 0}, {7, 0, 0}, {-3, 2, 0}, {4, -1, 0}, {37, 2, 74}, {50, 100000000, INT32_MAX},
    };
    for (const GemsCase& c : cases) {
        EXPECT_EQ(CompensationMail::GemsForCoins(c.Coins, c.GemsPerCoin), c.Gems)
            << c.Coins << " coins at " << c.GemsPerCoin;
    }
}

}
}
