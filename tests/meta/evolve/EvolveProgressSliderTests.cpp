/*
 * Drives one EvolveProgressSliderUI, built from a JSON scene, and checks both its layout and the
 * order of its animations. SetTo places a level on a pair of neighbouring segments; a target level
 * then starts a move that advances as the test runs time. A move that ends on a reward goes
 * through three stages: the level move, the reward's delay and the slide to the next segment. The
 * tests read the slider's own fields between these stages, so the durations in the constructor's
 * JSON and the times passed to RunSeconds belong together.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveProgressSliderUI.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A bar in a window 1000 wide, segments of ten levels with a status rise at the end of the first.
class EvolveProgressSliderTest : public EngineTest {
protected:
    EvolveProgressSliderTest() {
        Slider = SpawnWith<EvolveProgressSliderUI>(R"({ "Rect": { "Size": [1000, 100] },
          "EvolveProgressSliderUI": { "Container": "Slide:RectTransform", "Bar": "Slide/Bar:ProgressBar",
            "RewardsContainer": "Slide/Rewards", "LevelText": "Level:Text", "StartOffset": 50, "ChangeLevelTime": 1,
            "ChangeSegmentTime": 1, "DelayBeforeStatus": 0.5 },
          "Children": [
            { "Name": "Slide", "Rect": { "Size": [10, 50] }, "Children": [
              { "Name": "Bar", "Template": "UI/Kit/ProgressBar" }, { "Name": "Rewards" } ] },
            { "Name": "Level", "Template": "UI/Kit/Label" } ] })");
        Ref<EvolveComponent::StatusLevelUpReward> status = New<EvolveComponent::StatusLevelUpReward>();
        status->Level = 10;
        status->NewStatusLevel = 1;
        // The status reward sits on level 10, the level where the first segment ends, so reaching
        // it triggers both the reward and the segment change. The second segment starts at that
        // same level and has no rewards.
        First = {.StartLevel = 0, .EndLevel = 10, .Rewards = {status}};
        Second = {.StartLevel = 10, .EndLevel = 20};
    }

    void SetTo(int32_t level) {
        // The callback captures the fixture, so Changes counts how often the slider reports a
        // change of segment.
        Slider->SetTo(level, First, Second, [this] { Changes += 1; });
    }

    Handle<EvolveProgressSliderUI> Slider;
    EvolveComponent::SegmentData First;
    EvolveComponent::SegmentData Second;
    int Changes = 0;
};

TEST_F(EvolveProgressSliderTest, TheSegmentsLieAcrossTheWindowAndOneWindowToTheRight) {
    SetTo(5);
    RunFrames();
    // Room for two segments, each as wide as the window plus one offset: 2 * 1050 = 2100.
    EXPECT_FLOAT_EQ(Slider->Container->SizeDelta().X, 2 * (1000 + 50));
    EXPECT_FLOAT_EQ(Slider->FirstSegment.StartPosition, 100);
    EXPECT_FLOAT_EQ(Slider->FirstSegment.EndPosition, 1000);
    EXPECT_FLOAT_EQ(Slider->SecondSegment.StartPosition, 1100);
    EXPECT_FLOAT_EQ(Slider->SecondSegment.EndPosition, 2000);
    // A segment's end as a share of the whole container: position 1000 of 2100, about 0.48 of the
    // bar.
    EXPECT_FLOAT_EQ(Slider->FirstSegment.EndValue, 1000.0F / 2100.0F);
    // The container's left edge lies the offset outside the window's left edge.
    EXPECT_FLOAT_EQ(Slider->Container->AnchoredPosition().X, -500 - 50);
}

TEST_F(EvolveProgressSliderTest, TheLastLevelPlaysItsRewardThenSlidesTheNextSegmentIn) {
    SetTo(9);
    Slider->SetTargetUpgradedLevel(10, nullptr);
    EXPECT_TRUE(Slider->IsLockedByAnimation());  // The move ends on a reward.
    // Half of ChangeLevelTime, so the level is still between its two ends.
    RunSeconds(0.5F);
    EXPECT_GT(Slider->CurrentLevel, 9);
    EXPECT_LT(Slider->CurrentLevel, 10);
    // 1.1 seconds in all: the one-second move is over, but the reward's delay of 0.5 has only just
    // begun.
    RunSeconds(0.6F);
    EXPECT_FLOAT_EQ(Slider->CurrentLevel, 10);
    EXPECT_TRUE(Slider->IsProcessingRewardAtTargetLevel);
    EXPECT_FALSE(Slider->IsProcessingSegmentChange);
    // Without a screen to show the status on, the reward completes once its delay is over.
    RunSeconds(0.6F);
    EXPECT_FALSE(Slider->IsProcessingRewardAtTargetLevel);
    EXPECT_TRUE(Slider->IsProcessingSegmentChange);
    EXPECT_TRUE(Slider->IsLockedByAnimation());
    // The slide takes one second from about 1.5, so 2.8 seconds in all is past its end. The lock
    // has held through all three stages and goes with the last.
    RunSeconds(1.1F);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Slider->IsLockedByAnimation());
    EXPECT_FLOAT_EQ(Slider->ChangeSegmentProgress, 1);
}

TEST_F(EvolveProgressSliderTest, AMoveInsideTheSegmentLocksNothingAndATargetPastItsEndStopsThere) {
    SetTo(3);
    Slider->SetTargetUpgradedLevel(4, nullptr);
    EXPECT_FALSE(Slider->IsLockedByAnimation());
    RunSeconds(1.1F);
    EXPECT_FLOAT_EQ(Slider->CurrentLevel, 4);
    EXPECT_FALSE(Slider->IsProcessingRewardAtTargetLevel);

    // Level 25 lies beyond the first segment, so the target is cut to its end, 10, and the segment
    // change is planned for that point.
    Slider->SetTargetUpgradedLevel(25, nullptr);
    EXPECT_FLOAT_EQ(Slider->TargetLevel, 10);
    EXPECT_TRUE(Slider->IsSegmentChangedAtTargetLevel);
    Slider->SetTargetUpgradedLevel(10, nullptr);  // The same target: nothing restarts.
    // 4 is the level the bar stood at when the target became 10.
    EXPECT_FLOAT_EQ(Slider->TargetChangedLevel, 4);
}

}
}
