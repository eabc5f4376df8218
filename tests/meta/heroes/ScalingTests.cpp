/*
 * Checks the values and bonus lists that are generated from a shared context of level and rarity,
 * and the random source behind them. Scalers and generators take no arguments: a test writes the
 * level or rarity into the context and then asks for the result. That context outlives a test, so
 * the fixture copies it at the start and writes it back at the end.
 */
#include "meta/heroes/BonusGenerators.h"
#include "meta/heroes/RNG.h"
#include "meta/heroes/ScalingContext.h"
#include "meta/heroes/TraitPreset.h"
#include "meta/heroes/ValueScalers.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Leaves the shared scaling context as it found it.
class ScalingTest : public EngineTest {
protected:
    ~ScalingTest() override { ScalingUtils::Context() = _kept; }

private:
    ScalingContext _kept = ScalingUtils::Context();
};

TEST_F(ScalingTest, ScalersWithTheirDefaultsFollowTheirFormulas) {
    struct Case {
        Ref<ValueScalerFloat> Scaler;
        int32_t Level;
        float Expected;
    };
    const Ref<FloatTableFromLevel> table = New<FloatTableFromLevel>();
    table->Values = {1, 4, 9};
    // Expected values follow the defaults, such as 1.5 for the linear scaler at level 50. Tables
    // count from zero: level 1 reads the second entry, 4, and level 7 stays on the last, 9. The
    // integer table has no entries and gives 0.
    for (const Case& test : {Case{New<LinearScaler>(), 50, 1.5F}, Case{New<ExponentialScaler>(), 25, 1.5F},
                             Case{New<LogarithmicScaler>(), 100, 2}, Case{table, 1, 4}, Case{table, 7, 9},
                             Case{New<IntegerTableFromLevel>(), 3, 0}}) {
        ScalingUtils::Context().Level = test.Level;
        EXPECT_FLOAT_EQ(test.Scaler->Get(), test.Expected) << test.Level;
    }
}

TEST_F(ScalingTest, ARarityPastTheListTakesItsLastValue) {
    const Ref<SelectFromRarity> select = New<SelectFromRarity>();
    EXPECT_EQ(select->Get(), 0);
    // Legendary lies beyond three entries and takes the last, while Uncommon is the second rarity
    // and reads 2. The empty list above gave 0.
    select->RarityValues = {Constant(1), Constant(2), Constant(3)};
    ScalingUtils::Context().Rarity = Rarity::Legendary;
    EXPECT_EQ(select->Get(), 3);
    ScalingUtils::Context().Rarity = Rarity::Uncommon;
    EXPECT_EQ(select->Get(), 2);
}

TEST_F(ScalingTest, ADeviationOfANegativeInputStaysWithinItsAbsoluteAmount) {
    const Ref<NormalizedDeviation> deviation = New<NormalizedDeviation>();
    deviation->Input = Constant(-100);
    deviation->Deviation = Constant(0.1F);
    // Draws are random, so many are taken. A deviation of 0.1 spans 10 around -100; the span comes
    // from the absolute value, so the bounds stay in order at -110 and -90.
    for (int draw = 0; draw < 50; ++draw) {
        const float value = deviation->Get();
        EXPECT_GE(value, -110);
        EXPECT_LE(value, -90);
    }
    // A rarity without an optional bonus count throws rather than giving zero, so it must not be
    // asked for.
    EXPECT_THROW(ScalingUtils::OptionalBonusCount(Rarity::Uncommon), std::out_of_range);
    EXPECT_EQ(ScalingUtils::OptionalBonusCount(Rarity::Legendary), 3);
}

TEST_F(ScalingTest, AScopedSeedRepeatsItsDrawsAndLeavesTheSourceAsItWas) {
    const engine::Random::State before = engine::Random::SaveState();
    auto draws = [] {
        // The holder needs a name: a temporary would end its seeding at once. It lives until the
        // draws are in the vector, and the braces fix their order from left to right.
        const RNG::ScopedSeedHolder seeded = RNG::ScopedSeed(42);
        return std::vector<int32_t>{RNG::Range(0, 1000), RNG::Range(0, 1000), RNG::Range(0, 1000)};
    };
    EXPECT_EQ(draws(), draws());
    EXPECT_EQ(engine::Random::SaveState(), before);
}

TEST_F(ScalingTest, GeneratorsGiveTheirBonusesWhileTheirConditionsHold) {
    const Ref<TraitPreset> keen = New<TraitPresetEquip>();
    const Ref<TraitPreset> heavy = New<TraitPresetEquip>();
    const Ref<HasRarity> epic = New<HasRarity>();
    epic->Rarities = {Rarity::Epic};
    const Ref<BonusList> list = New<BonusList>();
    list->Bonuses = {keen, heavy};
    const Ref<GeneratorsList> both = New<GeneratorsList>();
    both->List = {list, nullptr, list};
    const Ref<SelectOneBonus> one = New<SelectOneBonus>();
    one->Choices = list;

    ScalingUtils::Context().Rarity = Rarity::Common;
    // Two from each mention of the list, with the empty entry skipped.
    EXPECT_EQ(both->GetBonuses().size(), 4U);
    EXPECT_EQ(one->GetBonuses().size(), 1U);
    // The condition sits on the inner list alone, yet both generators that draw through it must go
    // empty with it.
    list->Condition = epic;
    EXPECT_TRUE(both->GetBonuses().empty());
    EXPECT_TRUE(one->GetBonuses().empty());
    ScalingUtils::Context().Rarity = Rarity::Epic;
    EXPECT_EQ(list->GetBonuses().size(), 2U);

    list->Bonuses.clear();
    EXPECT_TRUE(one->GetBonuses().empty());  // Nothing to pick from, without a condition or with a met one.
    one->Condition = epic;
    EXPECT_TRUE(one->GetBonuses().empty());
}

}
}
