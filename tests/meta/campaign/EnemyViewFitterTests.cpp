/*
 * Checks how an enemy's view is scaled and placed inside the frame of the loading screen's
 * preview. Each test gets a fresh fitter with default settings, changes just the fields it needs
 * and compares the results with numbers worked out by hand. Two scales are covered: one derived
 * from the bounds of the content, with a separate factor for the enemy's class, and one derived
 * from the enemy's own ViewScale. Positions are computed for a scale that the caller passes in.
 */
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/unit/EnemyStats.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "meta/campaign/loading/EnemyViewFitter.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The default frame: 6.4 wide, 4.9 up and 0.6 down from the origin.
class EnemyViewFitterTest : public EngineTest {
protected:
    static Ref<EnemyConfig> Enemy(EnemyClass type) {
        const Ref<EnemyConfig> enemy = New<EnemyConfig>();
        enemy->Type = type;
        enemy->Stats = New<EnemyStats>();
        // With 2 rather than 1 here, a result shows whether ViewScale was multiplied in or
        // ignored.
        enemy->Stats->ViewScale = 2.0f;
        return enemy;
    }

    EnemyViewFitter Fitter;
};

// The loading screen's template may give the fitter its own frame and rules; what it leaves out keeps its default.
TEST_F(EnemyViewFitterTest, TheSettingsComeFromJsonAndKeepTheirDefaultsWhereLeftOut) {
    // FrameUp and FitBasicScale are not named in this JSON, so the last two checks show that
    // reading leaves unnamed fields as they were.
    Serializer::Read(Fitter, Json::Parse(R"({ "ScaleMode": "ByViewScale", "FrameWidth": 8, "Alignment": "Bottom",
        "IgnoredNames": ["Shadow", "EliteEye"], "MaxScale": 4 })"));
    EXPECT_EQ(Fitter.ScaleMode, EnemyViewFitter::EnemyScaleMode::ByViewScale);
    EXPECT_FLOAT_EQ(Fitter.FrameWidth, 8.0f);
    EXPECT_EQ(Fitter.Alignment, EnemyViewFitter::FitAlignment::Bottom);
    EXPECT_EQ(Fitter.IgnoredNames, (std::vector<std::string>{"Shadow", "EliteEye"}));
    EXPECT_FLOAT_EQ(Fitter.MaxScale, 4.0f);
    EXPECT_FLOAT_EQ(Fitter.FrameUp, 4.9f);
    EXPECT_FLOAT_EQ(Fitter.FitBasicScale, 0.6f);
}

TEST_F(EnemyViewFitterTest, ABoxFitsTheFrameByItsTighterSideTimesTheClassFactor) {
    // The pair is centre and size, so this box stands on the origin and spans Y from 0 to 3.
    const engine::Bounds boss{{0.0f, 1.5f, 0.0f}, {2.0f, 3.0f, 0.0f}};
    EXPECT_NEAR(Fitter.GetFitScale(boss), 5.5f / 3.0f, 1e-5f) << "min(6.4 / 2, 5.5 / 3)";
    EXPECT_FLOAT_EQ(Fitter.GetFitClassScale(*Enemy(EnemyClass::Boss)), 1.0f);
    EXPECT_FLOAT_EQ(Fitter.GetFitClassScale(*Enemy(EnemyClass::Elite)), 0.8f);
    EXPECT_FLOAT_EQ(Fitter.GetFitClassScale(*Enemy(EnemyClass::Basic)), 0.6f);
}

TEST_F(EnemyViewFitterTest, ByPivotEachSideOfTheOriginBoundsTheScaleOnItsOwn) {
    Fitter.Alignment = EnemyViewFitter::FitAlignment::ByPivot;
    const engine::Bounds aboveAndRight = engine::Bounds::FromMinMax({0.0f, 0.0f, 0.0f}, {1.0f, 7.0f, 0.0f});
    EXPECT_NEAR(Fitter.GetFitScale(aboveAndRight), 0.7f, 1e-5f) << "4.9 / 7, the left and lower sides do not apply";
    // Sideways the limit would be 3.2 / 0.5 = 6.4, and nothing reaches above the origin, so the
    // part below decides alone.
    const engine::Bounds below = engine::Bounds::FromMinMax({-0.5f, -1.2f, 0.0f}, {0.5f, 0.0f, 0.0f});
    EXPECT_NEAR(Fitter.GetFitScale(below), 0.5f, 1e-5f) << "0.6 / 1.2";
}

TEST_F(EnemyViewFitterTest, ContentIsCentredOrStandsOnTheFramesBottom) {
    const engine::Bounds bounds{{1.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 0.0f}};
    const Vector3 centre = Fitter.GetAlignedPosition(*Enemy(EnemyClass::Basic), bounds, 2.0f);
    EXPECT_FLOAT_EQ(centre.X, -2.0f);
    // The frame's middle lies at 2.15 and the scaled content's centre at 2 * 2 = 4, so the content
    // moves by -1.85.
    EXPECT_FLOAT_EQ(centre.Y, (4.9f - 0.6f) / 2.0f - 4.0f);
    Fitter.Alignment = EnemyViewFitter::FitAlignment::Bottom;
    const Vector3 bottom = Fitter.GetAlignedPosition(*Enemy(EnemyClass::Basic), bounds, 2.0f);
    // The content spans Y from 1 to 3; scaled by 2 its lowest point is at 2, and -2.6 brings it
    // down to -0.6.
    EXPECT_FLOAT_EQ(bottom.Y, -0.6f - 1.0f * 2.0f) << "the content's lowest point on the frame's bottom";
}

TEST_F(EnemyViewFitterTest, TheViewScaleFollowsTheClassAndNeverPassesTheLimit) {
    const Ref<EnemyConfig> boss = Enemy(EnemyClass::Boss);
    EXPECT_FLOAT_EQ(Fitter.GetViewScale(*boss), 1.0f) << "half the boss's own scale of 2";
    // This is 0.7 of the ViewScale of 2, so the class factors here are not those of
    // GetFitClassScale, which gives an elite 0.8.
    EXPECT_FLOAT_EQ(Fitter.GetViewScale(*Enemy(EnemyClass::Elite)), 1.4f);
    Fitter.MaxScale = 0.1f;
    EXPECT_FLOAT_EQ(Fitter.GetViewScale(*Enemy(EnemyClass::Basic)), 0.1f);
    const engine::Rect frame = Fitter.Frame();
    // The frame is centred sideways, 6.4 / 2 to the left, while Y is its lower edge and Height is
    // 4.9 + 0.6.
    EXPECT_FLOAT_EQ(frame.X, -3.2f);
    EXPECT_FLOAT_EQ(frame.Y, -0.6f);
    EXPECT_FLOAT_EQ(frame.Height, 5.5f);
}

}
}
