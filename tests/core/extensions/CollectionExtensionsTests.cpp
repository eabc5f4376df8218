/*
 * Checks the list, set, dictionary and grid helpers at their edges: missing indices, empty input,
 * duplicate keys and ties. The expected values pin where a caller gets a fallback and where a
 * throw is the rule. Random picks share a seeded generator, which makes the number and order of
 * draws part of the result.
 */
#include "core/containers/LazySequence.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/random/SystemRandom.h"
#include "engine/object/OrderedMap.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace CollectionExtensions;
using Collections = EngineTest;
using Ints = std::vector<int>;

LazySequence<int> OnlySeven() {
    co_yield 7;
}

TEST_F(Collections, GuardedReadsNeverLeaveTheList) {
    const Ints list = {1, 2, 3};
    const struct {
        int Index;
        int Safe;
        int Clamped;
        int Wrapped;
    } cases[] = {{-4, 0, 1, 3}, {-3, 0, 1, 1}, {-1, 0, 1, 3}, {0, 1, 1, 1}, {2, 3, 3, 3}, {4, 0, 3, 2}};
    // Index 4 in a list of three shows the policies apart: GetSafe gives the default 0, GetClamp
    // the last item 3, and GetByMod the item at 4 mod 3 = 1, which is 2.
    for (const auto& [index, safe, clamped, wrapped] : cases) {
        EXPECT_EQ(GetSafe(list, index), safe);
        EXPECT_EQ(GetClamp(list, index), clamped);
        EXPECT_EQ(GetByMod(list, index), wrapped);
        EXPECT_EQ(GetClamp(Ints{}, index) + GetByMod(Ints{}, index), 0);
    }
    EXPECT_EQ(GetSafe(list, 3, 7), 7);
    EXPECT_TRUE(DoesIndexExist(Array2D<bool>(2, 3), 1, 2));
    EXPECT_FALSE(DoesIndexExist(Array2D<bool>(2, 3), 2, 0));
}

TEST_F(Collections, SeededPicksDrawInAFixedOrder) {
    // Seed 42 lands on the shares 0.67, 0.14, 0.13, 0.52, 0.17 and 0.26.
    SystemRandom random(42);
    EXPECT_EQ(GetRandom(Ints{}, random), 0);
    // The empty pick above uses no share. The result is that of a shuffle from the end: 0.67 of 4
    // swaps places 3 and 2, 0.14 of 3 swaps 2 and 0, 0.13 of 2 swaps 1 and 0, giving 2, 4, 1, 3,
    // cut to three.
    EXPECT_EQ(GetRandomList(Ints{1, 2, 3, 4}, 3, random), (Ints{2, 4, 1}));
    EXPECT_EQ(GetRandom(std::set{1, 2, 3, 4}, random), 3);
    Array2D<int> grid(10, 10);
    grid(1, 2) = 5;
    // Two shares choose the cell: 0.17 of 10 is 1 and 0.26 of 10 is 2.
    EXPECT_EQ(GetRandom(grid, random), 5);
    EXPECT_EQ(GetRandom(OnlySeven()), 7);
}

TEST_F(Collections, SlicesAndChunksAreCutToTheList) {
    const Ints list = {1, 2, 3, 4, 5};
    EXPECT_EQ(Slice(list, 3, 10), (Ints{4, 5}));
    EXPECT_EQ(Slice(list, 7, 2), Ints{});
    EXPECT_THROW(Slice(list, -1, 2), std::out_of_range);
    // A negative size counts by its magnitude, and zero leaves the list in one piece.
    EXPECT_EQ(Chunks(list, -3), (std::vector<Ints>{{1, 2, 3}, {4, 5}}));
    EXPECT_EQ(Chunks(list, 0), std::vector<Ints>{list});
    EXPECT_EQ(GetNewElementsCount(list, Ints{1, 9, 9}), 2);
}

TEST_F(Collections, DictionariesOfEitherKindWork) {
    OrderedMap<int, std::string> ordered = {{2, "b"}};
    // Pairs go in one at a time: 1 is added, 2 throws as a duplicate, 3 is not reached. What was
    // added before the throw stays.
    EXPECT_THROW(AddRange(ordered, std::map<int, std::string>{{1, "a"}, {2, "x"}, {3, "c"}}), std::invalid_argument);
    EXPECT_EQ(ToDebugString(ordered), "{2=b,1=a}");
    EXPECT_EQ(GetOrDefault(ordered, 3, "none"), "none");

    std::map<std::string, Ref<SystemRandom>> objects;
    const Ref<SystemRandom> made = TryGetOrCreate(objects, "a");
    EXPECT_TRUE(made);
    EXPECT_EQ(TryGetOrCreate(objects, "a"), made);
    EXPECT_FALSE(GetOrDefault(objects, "b"));

    std::set<int> set = {1};
    AddRange(set, Ints{1, 2});
    EXPECT_EQ(set.size(), 2u);
}

TEST_F(Collections, TiesKeepTheEarliest) {
    using Pair = std::pair<char, int>;
    const std::vector<Pair> pairs = {{'v', 2}, {'w', 5}, {'x', 5}, {'y', 1}, {'z', 1}};
    EXPECT_EQ(MaxBy(pairs, &Pair::second).first, 'w');
    EXPECT_EQ(MinBy(pairs, &Pair::second).first, 'y');
    EXPECT_EQ(MinBy(pairs, &Pair::second, ReverseComparer<int>::Default()).first, 'w');
    // The last argument takes part as a value to beat, so -3 loses to 0. NaN compares greater than
    // nothing and cannot win either.
    EXPECT_EQ(MaxSafe(Ints{-3, -5}, std::identity{}, 0), 0);
    EXPECT_EQ(MaxSafe(std::vector{1.5f, NAN}, std::identity{}, 0), 1.5f);
}

}
}
