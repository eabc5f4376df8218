/*
 * Checks that a character follows its route only while the hero is inside its trigger. The test
 * calls the trigger's enter and exit events itself, the path walker starts or stops the walker in
 * response, and frames move it from point to point. The active battle is global, so it is set
 * before each test and cleared after it.
 */
#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/navigation/VirusLabPathWalker.h"
#include "modes/virus_lab/navigation/VirusLabWalker.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A character led along two route points, 1 and 2 units to its right, with a trigger that the test enters and leaves
/// for the hero.
class VirusLabPathWalkerTest : public EngineTest {
protected:
    Handle<VirusLabPathWalker> Leader;

    void SetUp() override {
        VirusLabBattle::Active = New<VirusLabBattle>();
        const Handle<SceneObject> first = Spawn(R"({ "Name": "First", "Position": [1, 0] })");
        const Handle<SceneObject> second = Spawn(R"({ "Name": "Second", "Position": [2, 0] })");
        // The walker and the trigger are found by path: "." is the object itself and "Zone" its
        // child. The route is assigned after spawning, in walking order.
        Leader = SpawnWith<VirusLabPathWalker>(R"({ "VirusLabWalker": { "Speed": 5 },
            "VirusLabPathWalker": { "Walker": ".:VirusLabWalker", "TriggerHolder": "Zone", "Trigger": "Zone:OnTriggerEnterExit2DDelegate" },
            "Children": [{ "Name": "Zone", "CircleCollider": { "IsTrigger": true, "Radius": 2 }, "OnTriggerEnterExit2DDelegate": {} }] })");
        Leader->Points = {&first->GetTransform(), &second->GetTransform()};
    }

    void TearDown() override { VirusLabBattle::Active = nullptr; }

    void Hero(bool inside) {
        OnTriggerEnterExit2DDelegate& trigger = *Leader->Trigger;
        // The events need a collider, so the zone's own is passed; no physical contact is
        // involved.
        engine::Collider& collider = *trigger.GetComponent<CircleCollider>();
        if (inside) {
            trigger.OnEnter(collider);
        } else {
            trigger.OnExit(collider);
        }
    }

    float X() const { return Leader->GetTransform().Position2D().X; }
};

TEST_F(VirusLabPathWalkerTest, TheCharacterWalksOnlyWhileTheHeroIsNearAndFinishesTheRoute) {
    RunFrames(5);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "without the hero nobody walks";

    Hero(true);
    RunFrames(5);
    EXPECT_GT(X(), 0.0f);

    Hero(false);
    // One frame is let through before the position is noted, because the stop takes effect in the
    // following step.
    RunFrames(1);
    const float stopped = X();
    RunFrames(5);
    EXPECT_FLOAT_EQ(X(), stopped) << "the hero leaving stops the character in the next step";
    EXPECT_FALSE(Leader->Walker->IsMoving());

    Hero(true);
    // Two seconds at speed 5 would cover 10 units, ample for a route ending at 2. Index then
    // equals the number of points, one past the last.
    RunSeconds(2.0f);
    EXPECT_NEAR(X(), 2.0f, 0.001f);
    EXPECT_EQ(Leader->Index, 2);
    EXPECT_FALSE(Leader->TriggerHolder->IsActiveSelf()) << "a finished route needs no trigger";
}

}
}
