/*
 * Checks which pose a worker takes towards its work and how the view carries that pose out. A left
 * pose mirrors the figure and shifts it by LeftFacingOffsetX, so the view has to remember whether
 * the shift is in force. The tests go through repeated poses and teleports, where a shift could be
 * added or taken off twice.
 */
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerAnimator.h"
#include "modes/mining/idle_miner/views/IdleMinerWorkerView.h"
#include "presentation/localisation/Text.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using WorkDirection = IdleMinerWorkerView::WorkDirection;

// A direction is the target's cell minus the worker's: the ore at (1, 2) seen from (3, 2) gives
// (-2, 0), so Left. (1, 2) is Up because 2 is more than 1. Ties go to the horizontal axis, and the
// zero vector counts as Right.
TEST(IdleMinerWorkerAnimatorTest, ThePoseFollowsTheLongerAxisOfTheWork) {
    struct Case {
        Vector2Int Direction;
        WorkDirection Pose;
    };
    // A worker at (3, 2) on ores at (3, 5), (1, 2), (4, 4) and (5, 4); then ties and the zero vector.
    for (const Case& test :
         {Case{{0, 3}, WorkDirection::Up}, Case{{-2, 0}, WorkDirection::Left}, Case{{1, 2}, WorkDirection::Up},
          Case{{2, 2}, WorkDirection::Right}, Case{{0, -1}, WorkDirection::Down}, Case{{-1, -1}, WorkDirection::Left},
          Case{{0, 0}, WorkDirection::Right}}) {
        EXPECT_EQ(IdleMinerWorkerAnimator::PoseFor(test.Direction), test.Pose)
            << test.Direction.X << ", " << test.Direction.Y;
    }
}

/// A worker view with a level label and an animator that knows none of the poses.
class IdleMinerWorkerViewTest : public EngineTest {
protected:
    Handle<IdleMinerWorkerView> View = SpawnWith<IdleMinerWorkerView>(R"({
        "IdleMinerWorkerView": { "LevelText": "Badge/Level:Text", "Animator": "Figure:Animator", "LeftFacingOffsetX": 0.5 },
        "Children": [
          { "Name": "Figure", "Animator": { "Controller": { "$type": "AnimatorController", "States": { "Only": {} } } } },
          { "Name": "Badge", "Canvas": { "Mode": "World" }, "Rect": { "Size": [80, 40] },
            "Children": [ { "Name": "Level", "Text": { "Text": "" } } ] } ] })");
};

TEST_F(IdleMinerWorkerViewTest, ALeftPoseMirrorsAndShiftsOnceAndEveryOtherPoseUndoesIt) {
    View->TeleportTo({3.0f, 2.0f, 0.0f});
    View->SetState(WorkDirection::Left);
    // The repeat must not shift again: x is 3 + 0.5 = 3.5, not 4.
    View->SetState(WorkDirection::Left);
    EXPECT_FLOAT_EQ(View->GetTransform().Position().X, 3.5f);
    EXPECT_LT(View->GetTransform().LocalScale().X, 0.0f);
    // The label is mirrored a second time within the mirrored view, so the level still reads the
    // right way round.
    EXPECT_FLOAT_EQ(View->LevelText->GetTransform().LocalScale().X, -1.0f);
    EXPECT_TRUE(View->IsWorking());

    View->SetState(WorkDirection::Idle);
    EXPECT_FLOAT_EQ(View->GetTransform().Position().X, 3.0f);
    EXPECT_GT(View->GetTransform().LocalScale().X, 0.0f);
    EXPECT_FLOAT_EQ(View->LevelText->GetTransform().LocalScale().X, 1.0f);
    EXPECT_FALSE(View->IsWorking());
    EXPECT_FALSE(View->IsLeftOffsetApplied());
}

TEST_F(IdleMinerWorkerViewTest, ATeleportLandsOnTheCellAndTheLevelIsWritten) {
    View->SetState(WorkDirection::Left);
    // The teleport drops the shift of the left pose, so the worker lands on 1.0 and not on 1.5.
    View->TeleportTo({1.0f, 4.0f, 0.0f});
    EXPECT_FLOAT_EQ(View->GetTransform().Position().X, 1.0f);
    View->SetState(WorkDirection::Right);
    // Turning right now has no shift to undo; taking it off anyway would put the worker at 0.5.
    EXPECT_FLOAT_EQ(View->GetTransform().Position().X, 1.0f);
    EXPECT_GT(View->GetTransform().LocalScale().X, 0.0f);
    View->SetLevel(7);
    EXPECT_EQ(View->LevelText->GetText(), "7");
}

}
}
