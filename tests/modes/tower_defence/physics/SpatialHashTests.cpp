/*
 * Pins down a grid that finds items by cell. A query returns everything in the cells touched by
 * the square around its centre, column by column and upwards within a column, in insertion order
 * inside a cell. It does not measure distances, so a caller that needs a true circle must filter
 * the result itself.
 */
#include "modes/tower_defence/physics/SpatialHash.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct QueryCase {
    const char* Name;
    Vector2 Centre;
    float Radius;
    std::vector<int> Expected;
};

/// Items 1..6 in cells of size 1: 1 and 2 share cell (0, 0), 3 lies in (1, 0), 4 in (-1, -1), 5 in (0, 2), 6 far off.
void Fill(SpatialHash<int>& hash) {
    hash.Insert(1, {0.2f, 0.3f});
    hash.Insert(2, {0.9f, 0.9f});
    hash.Insert(3, {1.5f, 0.5f});
    hash.Insert(4, {-0.5f, -0.5f});
    hash.Insert(5, {0.5f, 2.5f});
    hash.Insert(6, {40.0f, 40.0f});
}

TEST(SpatialHashTest, QueryGivesWholeCellsByAscendingXThenY) {
    // Centre (0.5, 0.5) with radius 1 spans -0.5 to 1.5 on both axes, hence cells -1 to 1: column
    // -1 gives 4, column 0 gives 1 and 2, column 1 gives 3.
    const std::vector<QueryCase> cases = {
        {"one cell, insertion order", {0.5f, 0.5f}, 0.1f, {1, 2}},
        {"no distance test inside a cell", {0.01f, 0.01f}, 0.0f, {1, 2}},
        {"x before y", {0.5f, 0.5f}, 1.0f, {4, 1, 2, 3}},
        {"negative cells floor down", {-0.1f, -0.1f}, 0.05f, {4}},
        {"the square reaches a row above", {0.5f, 1.5f}, 1.0f, {1, 2, 5, 3}},
        {"an empty region", {10.0f, -10.0f}, 2.0f, {}},
    };
    SpatialHash<int> hash(1.0f);
    Fill(hash);
    for (const QueryCase& test : cases) {
        std::vector<int> found;
        hash.Query(test.Centre, test.Radius, found);
        EXPECT_EQ(found, test.Expected) << test.Name;
    }
}

TEST(SpatialHashTest, QueryAppendsWithoutClearing) {
    SpatialHash<int> hash(1.0f);
    Fill(hash);
    std::vector<int> found = {99};
    hash.Query({40.0f, 40.0f}, 0.0f, found);
    EXPECT_EQ(found, (std::vector<int>{99, 6}));
}

TEST(SpatialHashTest, ClearReusesTheCellListsFromThePool) {
    SpatialHash<int> hash(1.0f);
    Fill(hash);
    const size_t cellsInUse = hash.ActiveLists.size();
    hash.Clear();
    EXPECT_TRUE(hash.Cells.empty());
    EXPECT_EQ(hash.Pool.size(), cellsInUse);

    // The six items fill five cells, so five lists wait in the pool and this insert takes one. The
    // query must then find 7 alone, which shows that the list was emptied before reuse.
    hash.Insert(7, {0.5f, 0.5f});
    EXPECT_EQ(hash.Pool.size(), cellsInUse - 1);
    std::vector<int> found;
    hash.Query({0.5f, 0.5f}, 0.0f, found);
    EXPECT_EQ(found, (std::vector<int>{7}));
}

TEST(SpatialHashTest, KeysPackTheCellColumnHighAndTheRowUnsignedLow) {
    EXPECT_EQ(SpatialHash<int>::PackKey(0, 0), 0);
    EXPECT_EQ(SpatialHash<int>::PackKey(1, 2), (std::int64_t{1} << 32) | 2);
    // The row is packed as 32 unsigned bits. Sign extension would fill the column half with ones
    // and make (0, -1) collide with (-1, -1).
    EXPECT_EQ(SpatialHash<int>::PackKey(0, -1), std::int64_t{0xFFFFFFFF});
    EXPECT_NE(SpatialHash<int>::PackKey(-1, 0), SpatialHash<int>::PackKey(0, -1));
    SpatialHash<int> half(0.5f);
    // 0.7 / 0.5 = 1.4 floors to 1, and -0.2 / 0.5 = -0.4 floors to -1.
    EXPECT_EQ(half.Hash({0.7f, -0.2f}), SpatialHash<int>::PackKey(1, -1));
}

}
}
