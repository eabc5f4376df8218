/*
 * Tests weighted choice at two levels: a table that maps a number to an element, and generators
 * that draw repeatedly from probability entries while keeping track of stock, count, filters and
 * budget. Chance is taken out by FixedRandom, which lands on a fixed share of the total weight, so
 * the expected letter can be computed. Table supplies the entries, Entry answers for weight and
 * amounts, and the tests then read off which letters come out and when the supply ends.
 */
#include "core/random/BudgetObjectGenerator.h"
#include "core/random/ProbabilityByRange.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using WeightedDraws = EngineTest;

/// Always lands on the same share of whatever it is asked for.
struct FixedRandom final : IRandom {
    float Share;

    explicit FixedRandom(float share) : Share(share) {}
    int NextInt() override { return 0; }
    int NextInt(int max) override { return NextInt(0, max); }
    // Cuts toward zero, so a share of 0.9 between 0 and 3 gives 2. A share of 1 would return max
    // itself, which a real generator leaves out.
    int NextInt(int min, int max) override { return min + static_cast<int>(Share * static_cast<float>(max - min)); }
    float NextFloat() override { return Share; }
    float NextFloat(float min, float max) override { return min + Share * (max - min); }
    float NextPercent() override { return Share * 100; }
};

struct Entry final : ObjectProbability<char> {
    float Weight;
    int Stock;

    Entry(char item, float weight, int stock) : Weight(weight), Stock(stock) { Obj = item; }
    // The fixed amount, differing from both stocks, so a test can tell it apart from the random
    // amount, which takes all that remains.
    int Specify() override { return 2; }
    int Randomize(IRandom&, int remainAmount) override { return remainAmount; }
    int MaxAmount() override { return Stock; }
    float GetProbability() override { return Weight; }
    Ref<ObjectProbability<char>> GetCopy() override { return New<Entry>(*this); }
};

struct Table final : ProbabilityTable<char> {
    ObjectProbabilities<char> GetProbabilities(Handle<ProbabilitySelector<char>>) override {
        // The null entry and the zero weight of Z are there on purpose: neither may be drawn or
        // upset the others. A and B have weights 1 and 3, so A covers the first quarter.
        return {New<Entry>('A', 1, 1), nullptr, New<Entry>('Z', 0, 1), New<Entry>('B', 3, 3)};
    }
};

struct FavourA final : ProbabilityModifier<char> {
    // Replaces the entries' own weights, so B drops from 3 to 0.
    int GetProbability(ObjectProbability<char>& entry) override { return entry.Obj == 'A' ? 1 : 0; }
};

ProbabilityByRange<char> Letters() {
    // The stored bounds are running totals: 1 for A, 4 for B and 10 for C. Z has no width and is
    // not stored, which is why removing it later reports false.
    return ProbabilityByRange<char>({{'A', 1}, {'Z', 0}, {'B', 3}, {'C', 6}});
}

TEST_F(WeightedDraws, ABoundaryBelongsToTheEarlierElement) {
    // Share 0.1 of the total 10 is 1, exactly A's bound, and still gives A; 0.11 is 1.1 and gives
    // B. The same holds for 0.4 and 0.41 between B and C.
    const std::pair<float, char> cases[] = {{0, 'A'}, {0.1f, 'A'}, {0.11f, 'B'}, {0.4f, 'B'}, {0.41f, 'C'}, {1, 'C'}};
    for (const auto& [share, expected] : cases) {
        EXPECT_EQ(Letters().Get(New<FixedRandom>(share)), expected) << share;
    }
}

TEST_F(WeightedDraws, RemovalKeepsTheOtherWeights) {
    auto table = Letters();
    EXPECT_FALSE(table.Remove('Z'));
    EXPECT_TRUE(table.Remove('B'));
    // B's width of 3 is taken out of the later totals too, so C's bound falls from 10 to 7 and its
    // weight stays 6.
    EXPECT_THAT(table.Probabilities, ElementsAre(1, 7));
    EXPECT_EQ(table.ToString(),
              "Probability Table for char:\nObject: [A] Weight: <b>1</b>\nObject: [C] Weight: <b>6</b>");
    // Drawing several removes what was drawn: five are asked for, two exist, and the table is
    // empty afterwards.
    EXPECT_THAT(table.Get(5), UnorderedElementsAre('A', 'C'));
    EXPECT_EQ(table.ToString(), "EMPTY TABLE");
    EXPECT_THROW(table.Get(), std::out_of_range);
}

TEST_F(WeightedDraws, AWeightThatIsNoNumberFallsBackToTheFirstElement) {
    auto table = Letters();
    // A running total that includes NaN is NaN, and comparisons with it are false, so no range can
    // be matched.
    table.Add('N', std::nanf(""));
    EXPECT_EQ(table.Get(), 'A');
    EXPECT_TRUE(TakeError("Failed caluclation"));
}

TEST_F(WeightedDraws, AGeneratorUsesUpStockAndCount) {
    Table table;
    // 0.25 * 4 = 1 is exactly the border between A and B. Here it falls to B, the later entry, the
    // opposite of the table tested above.
    FixedRandom onBoundary(0.25f);
    const auto generator = table.CreateObjectGenerator(false, 9);
    // B is drawn until its stock of 3 is gone, then A once. The supply ends at four although nine
    // were allowed.
    EXPECT_THAT(generator->GenerateItems(onBoundary), ElementsAre('B', 'B', 'B', 'A'));
    EXPECT_THAT(generator->GenerateItems(onBoundary), IsEmpty());
    EXPECT_TRUE(TakeError("Empty generation list"));

    // With the first flag set stock is not used up, so only the count of 5 ends the draw.
    EXPECT_EQ(table.CreateObjectGenerator(true, 5)->GenerateItems(onBoundary), std::vector(5, 'B'));
    // The last flag lets an entry come up just once, so two letters use up the table before the
    // count is reached.
    EXPECT_THAT(ObjectGenerator<char>(table, 5, false, true).GenerateItems(onBoundary), ElementsAre('B', 'A'));
    EXPECT_TRUE(WasLogged("all ranges have zero probability"));
}

TEST_F(WeightedDraws, AmountsComeOutOfTheStock) {
    Table table;
    FixedRandom high(0.9f);
    ObjectGenerator<char> fixed(table, 1, false, false);
    EXPECT_EQ(fixed.GenerateItemWithAmount(high), std::pair('B', 2));
    // The fixed amount is not cut down to the stock: two draws of 2 exceed B's 3. Afterwards only
    // one object is left in the generator.
    EXPECT_EQ(fixed.GenerateItemWithAmount(high), std::pair('B', 2));
    EXPECT_EQ(fixed.GetAllObjects().ToList().size(), 1u);

    // Set before the generator is created. The amount now comes from Randomize, which here returns
    // the whole remaining stock of 3.
    table.RandomAmount = true;
    EXPECT_EQ(table.CreateObjectGenerator(false, 1)->GenerateItemWithAmount(high), std::pair('B', 3));
}

TEST_F(WeightedDraws, FiltersAndModifiersDecideWhatCanBeDrawn) {
    Table table;
    FixedRandom high(0.9f);
    const auto generator = table.CreateObjectGenerator(true, 1);
    const auto filter = New<ListProbabilitySelector<char>>();
    EXPECT_TRUE(generator->Prepare(filter, New<FavourA>()));
    // By its own weights a share of 0.9 would give B; the modifier leaves A as the only entry with
    // any weight.
    EXPECT_EQ(generator->GenerateItem(high), 'A');
    filter->Any = true;
    // The return value must be checked: with Any set on a filter that lists nothing, Prepare
    // reports failure.
    EXPECT_FALSE(generator->Prepare(filter, nullptr));
}

TEST_F(WeightedDraws, ABudgetSpendsOneRollACall) {
    Table table;
    FixedRandom high(0.9f);
    BudgetObjectGenerator<char> generator(table, 1, 0, 2, false);
    EXPECT_TRUE(generator.CanGenerate());
    EXPECT_THAT(generator.GenerateItems(high), ElementsAre('B', 'B'));
    // One call yielded two items and used up the budget. A further call returns an empty list and
    // does not throw.
    EXPECT_FALSE(generator.CanGenerate());
    EXPECT_THAT(generator.GenerateItems(high), IsEmpty());
}

}
}
