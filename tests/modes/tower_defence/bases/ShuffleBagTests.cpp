/*
 * Checks that a shuffle bag hands out each of its entries once per pass, in an order that changes
 * between passes.
 */
#include "modes/tower_defence/bases/ShuffleBag.h"

#include "support/EngineTest.h"

#include <algorithm>
#include <string>

namespace game {
namespace {

class ShuffleBagTest : public EngineTest {};

// The count must equal the bag's size, or the calls no longer line up with the bag's passes.
std::vector<std::string> OnePass(ShuffleBag<std::string>& bag, int count) {
    std::vector<std::string> pass;
    for (int i = 0; i < count; i++) {
        pass.push_back(bag.Next());
    }
    return pass;
}

TEST_F(ShuffleBagTest, EveryPassHandsOutEachLineOnce) {
    const std::vector<std::string> lines = {"a", "b", "c"};
    ShuffleBag<std::string> bag(lines);
    std::vector<std::vector<std::string>> orders;
    for (int pass = 0; pass < 20; pass++) {
        std::vector<std::string> order = OnePass(bag, 3);
        // A copy is sorted, because the order as drawn is still needed below.
        std::vector<std::string> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, lines) << "pass " << pass;
        orders.push_back(order);
    }
    const bool allAlike =
        std::all_of(orders.begin(), orders.end(), [&](const auto& order) { return order == orders[0]; });
    // Three lines have six orders; were all equally likely, twenty passes would agree only once in
    // 6^19 runs.
    EXPECT_FALSE(allAlike) << "twenty passes in one and the same order";
}

TEST_F(ShuffleBagTest, ABagOfOneAlwaysGivesItAndAnEmptyBagSaysSo) {
    ShuffleBag<std::string> single({"only"});
    EXPECT_FALSE(single.IsEmpty());
    EXPECT_EQ(OnePass(single, 4), (std::vector<std::string>{"only", "only", "only", "only"}));
    ShuffleBag<std::string> empty({});
    EXPECT_TRUE(empty.IsEmpty());
}

}
}
