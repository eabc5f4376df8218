#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"
#include "modes/mining/idle_miner/input/IIdleMinerInputReceiver.h"
#include "modes/mining/idle_miner/input/IdleMinerCamera.h"
#include "modes/mining/idle_miner/input/IdleMinerInput.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Counts what the taps reach.
class TapRecorder final : public IIdleMinerInputReceiver {
public:
    int Objects = 0;
    int Drops = 0;

    void OnObjectClicked(Handle<IdleMinerObject>) override { ++Objects; }
    void OnRewardDropClicked(Handle<IdleMinerRewardDrop>) override { ++Drops; }
};

/// The camera rig looking at a rock in the middle of the screen, with a drop lying over the rock's right half, and the
/// input that turns touches into taps and scrolls.
class IdleMinerInputTest : public EngineTest {
protected:
    IdleMinerInputTest() {
        Spawn(R"({ "Template": "IdleMiner/Camera" })");
        Spawn(R"({ "Name": "Rock", "IdleMinerObstacle": {}, "BoxCollider": { "IsTrigger": true, "Size": [2, 2] } })");
        Spawn(R"({ "Name": "Drop", "Layer": "Drop", "Position": [0.6, 0], "IdleMinerRewardDrop": {},
                   "CircleCollider": { "IsTrigger": true, "Radius": 0.3 } })");
        Spawn(R"({ "Name": "Input", "IdleMinerInput": { "ScrollThreshold": 10 } })");
        IdleMinerInputReceiver::Register(Recorder.Get());
        RunFrames();
    }

    ~IdleMinerInputTest() override { IdleMinerInputReceiver::Unregister(Recorder.Get()); }

    /// The middle of the screen, where the camera shows the rock's centre.
    static Vector2 Middle() {
        return {static_cast<float>(engine::Screen::Width()) / 2, static_cast<float>(engine::Screen::Height()) / 2};
    }

    /// A finger down at the point, moved by the offset, and lifted there.
    static void Touch(Vector2 point, Vector2 offset) {
        engine::InputFeed::FingerDown(3, point);
        RunFrames();
        engine::InputFeed::FingerMove(3, point + offset);
        RunFrames();
        engine::InputFeed::FingerUp(3, point + offset);
        RunFrames();
    }

    Ref<TapRecorder> Recorder = New<TapRecorder>();
};

TEST_F(IdleMinerInputTest, AFingerThatStaysUnderTheThresholdTapsAndOneThatReachesItScrolls) {
    Touch(Middle() - Vector2(30, 0), {9, 0});
    EXPECT_EQ(Recorder->Objects, 1);
    EXPECT_FALSE(IdleMinerCamera::Active->IsScrollingMode());

    Touch(Middle() - Vector2(30, 0), {0, 10});
    EXPECT_EQ(Recorder->Objects, 1) << "a scroll taps nothing";
    EXPECT_TRUE(IdleMinerCamera::Active->IsScrollingMode());
}

TEST_F(IdleMinerInputTest, ADropLyingOverAnObjectTakesTheTap) {
    // The camera shows 19 units from top to bottom.
    const Vector2 pixelsPerUnit{static_cast<float>(engine::Screen::Height()) / 19.0f, 0.0f};
    Touch(Middle() + pixelsPerUnit * 0.6f, {0, 0});
    EXPECT_EQ(Recorder->Drops, 1);
    EXPECT_EQ(Recorder->Objects, 0);
}

}
}
