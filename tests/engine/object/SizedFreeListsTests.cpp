#include "engine/object/SizedFreeLists.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// A block serves again only sizes of its own step, each block one taker at a time, and a size past the last step
// never joins a list.
TEST(SizedFreeListsTest, AGivenBlockServesOnlyItsOwnStepOfSizesOnce) {
    if (__has_feature(address_sanitizer)) {
        GTEST_SKIP() << "the sanitizer must see each free, so every block goes to the heap";
    }
    SizedFreeLists<16, 4> lists;
    void* block = lists.Take(20);
    lists.Give(block, 20);
    void* larger = lists.Take(40);
    EXPECT_NE(larger, block) << "a block of 32 bytes was handed out for 40";
    void* again = lists.Take(32);
    EXPECT_EQ(again, block) << "a block of the same step went to the heap";
    void* next = lists.Take(17);
    EXPECT_NE(next, block) << "one block was handed to two takers";

    void* huge = lists.Take(64);
    lists.Give(huge, 64);
    void* afterHuge = lists.Take(64);
    lists.Give(afterHuge, 64);
    void* small = lists.Take(48);
    EXPECT_NE(small, huge) << "a block past the last step was kept";

    for (auto [taken, size] : {std::pair{larger, 40}, {again, 32}, {next, 17}, {small, 48}}) {
        lists.Give(taken, size);
    }
}

}
}
