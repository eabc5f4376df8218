/*
 * Checks how a build point's sign words an upgrade: the amount is signed and shortened, then
 * written as a plain number, a percentage or seconds depending on the kind of stat. The formatting
 * functions are static and need no scene, while the names of the kinds come from keys held by a
 * spawned sign.
 */
#include "modes/tower_defence/ui/TurrholdBuildPointUI.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class TurrholdBuildPointUITest : public EngineTest {
protected:
    // The kind names are compared as English text, so the localisation has to be loaded first.
    TurrholdBuildPointUITest() { Localization::LoadAtOnce(); }
};

// Zero takes a plus sign. A value a hair off a whole number, such as 1.0000001, is treated as
// whole and shows no decimal.
TEST_F(TurrholdBuildPointUITest, DeltasShowWholeNumbersPlainlyAndOthersWithOneDecimal) {
    const std::pair<float, std::string> cases[] = {
        {2.0f, "+2"},  {0.34f, "+0.3"},      {0.0f, "+0"},       {-1.5f, "-1.5"},
        {-3.0f, "-3"}, {2.5000001f, "+2.5"}, {1.0000001f, "+1"},
    };
    for (const auto& [delta, text] : cases) {
        EXPECT_EQ(TurrholdBuildPointUI::FormatDelta(delta), text) << delta;
    }
}

// A gain of 0.5 on 2 is 25%. With a current value of zero there is nothing to divide by, so the
// plain amount is shown.
TEST_F(TurrholdBuildPointUITest, PercentDeltasAreOfTheCurrentValueAndPlainWithoutOne) {
    EXPECT_EQ(TurrholdBuildPointUI::FormatDeltaPercent(0.5f, 2.0f), "+25%");
    EXPECT_EQ(TurrholdBuildPointUI::FormatDeltaPercent(-1.0f, 4.0f), "-25%");
    EXPECT_EQ(TurrholdBuildPointUI::FormatDeltaPercent(0.5f, 0.0f), "+0.5");
}

// Only the fire rate uses CurrentValue here. Durations add the unit, and a range gain of 0.75 is
// rounded to one decimal, +0.8.
TEST_F(TurrholdBuildPointUITest, EachUpgradeKindHasItsOwnFormat) {
    using enum TurrholdUpgradeType;
    EXPECT_EQ(TurrholdBuildPointUI::FormatUpgradeDelta({.Type = Firerate, .Delta = 0.5f, .CurrentValue = 2.0f}),
              "+25%");
    EXPECT_EQ(TurrholdBuildPointUI::FormatUpgradeDelta({.Type = FreezDuration, .Delta = 0.5f, .CurrentValue = 1.0f}),
              "+0.5 s");
    EXPECT_EQ(TurrholdBuildPointUI::FormatUpgradeDelta({.Type = BurnDuration, .Delta = 1.0f, .CurrentValue = 1.0f}),
              "+1 s");
    EXPECT_EQ(TurrholdBuildPointUI::FormatUpgradeDelta({.Type = Damage, .Delta = 12.0f, .CurrentValue = 30.0f}), "+12");
    EXPECT_EQ(TurrholdBuildPointUI::FormatUpgradeDelta({.Type = Range, .Delta = 0.75f, .CurrentValue = 3.0f}), "+0.8");
}

TEST_F(TurrholdBuildPointUITest, UpgradeKindsAreNamedByTheSignsKeysAndBurnHasNoName) {
    const Handle<TurrholdBuildPointUI> sign =
        SpawnWith<TurrholdBuildPointUI>(R"({ "Template": "Turrhold/Screens/BuildPointSign" })");
    EXPECT_EQ(sign->GetUpgradeTypeName(TurrholdUpgradeType::Damage), "Damage");
    EXPECT_EQ(sign->GetUpgradeTypeName(TurrholdUpgradeType::Firerate), "Fire rate");
    EXPECT_EQ(sign->GetUpgradeTypeName(TurrholdUpgradeType::BurnDuration), "");
    // An empty key gives an empty name, not an error or a raw key.
    sign->RangeNameKey.clear();
    EXPECT_EQ(sign->GetUpgradeTypeName(TurrholdUpgradeType::Range), "");
}

}
}
