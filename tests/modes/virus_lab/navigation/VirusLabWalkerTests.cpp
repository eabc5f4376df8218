/*
 * Checks the walker that moves along a list of points and mirrors its view to face the way it
 * goes. SetPath() starts the movement, fixed steps consume the path, and the end of it or a
 * teleport stops it. Facing is read from the sign of the view's horizontal scale.
 */
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/navigation/VirusLabWalker.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A walker of 10 units a second, 0.2 a fixed step, with a view to mirror.
class VirusLabWalkerTest : public EngineTest {
protected:
    Handle<VirusLabWalker> Walker;
    int MovingChanges = 0;

    void SetUp() override {
        Walker = SpawnWith<VirusLabWalker>(R"({ "VirusLabWalker": { "Speed": 10, "View": "View:Transform" },
            "Children": [{ "Name": "View" }] })");
        Walker->OnMovingChanged.Add([this] { ++MovingChanges; });
    }

    Vector2 Position() const { return Walker->Position(); }
    float Facing() const { return Walker->View->LocalScale().X; }
};

TEST_F(VirusLabWalkerTest, AStepCarriesOverIntoTheNextLegAndStopsAtTheEnd) {
    Walker->SetPath({{0.05f, 0.0f}, {0.05f, 0.5f}});
    EXPECT_TRUE(Walker->IsMoving());

    // The step of 0.2 spends 0.05 on the first leg and the remaining 0.15 upwards. The whole path
    // is 0.55 long, so the third step is cut short at the end.
    RunFrames(1);
    EXPECT_TRUE(Position().IsNear({0.05f, 0.15f})) << Position().X << "," << Position().Y;
    EXPECT_GT(Facing(), 0.0f) << "the first leg went right; walking up keeps that facing";

    RunFrames(2);
    EXPECT_TRUE(Position().IsNear({0.05f, 0.5f}));
    EXPECT_FALSE(Walker->IsMoving());
    EXPECT_TRUE(Walker->Direction.IsNear(Vector2::Zero));
    // One change for the start in SetPath() and one for the arrival; turning into the second leg
    // raises none.
    EXPECT_EQ(MovingChanges, 2);
}

TEST_F(VirusLabWalkerTest, FacingFollowsTheWayAndASavedFacingComesBack) {
    Walker->Face(-0.005f);
    EXPECT_GT(Facing(), 0.0f) << "below the flip threshold nothing turns";
    Walker->Face(-1.0f);
    EXPECT_LT(Facing(), 0.0f);

    Walker->InvertFacing = true;
    Walker->Face(-1.0f);
    EXPECT_GT(Facing(), 0.0f) << "art drawn facing left shows left at a positive scale";
    Walker->InvertFacing = false;

    // The scale is positive here and inversion is off again, so the facing saved is right.
    Walker->SaveFacing();
    Walker->FaceTo(Position() + Vector2{-3.0f, 0.0f});
    Walker->RestoreFacing();
    EXPECT_GT(Facing(), 0.0f);

    Walker->SaveFacing();
    Walker->ApplyFacing(VirusLabFaceDirection::Left, {});
    Walker->RestoreFacing();
    EXPECT_LT(Facing(), 0.0f) << "a scripted facing cancels the restore";
}

TEST_F(VirusLabWalkerTest, TeleportStopsAndPlacesAtZeroDepth) {
    // One step covers 0.2 of the 5 units, so the teleport has to drop a path still under way.
    Walker->SetPath({{5.0f, 0.0f}});
    RunFrames(1);
    Walker->Teleport({2.0f, 3.0f});
    EXPECT_FALSE(Walker->IsMoving());
    EXPECT_TRUE(Position().IsNear({2.0f, 3.0f}));
    EXPECT_FLOAT_EQ(Walker->GetTransform().Position().Z, 0.0f);
}

}
}
