/*
 * Plays the gacha screen with simulated taps and checks that stars stop at the number of slots and
 * that closing is held back for about two seconds.
 */
#include "engine/input/InputFeed.h"
#include "engine/scene/SceneObject.h"
#include "meta/devtools/GachaScreenAnimationTest.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>

namespace game {

namespace {

class GachaScreenAnimationTestTest : public EngineTest {
protected:
    // Press and release get a frame each, so that the screen can see both.
    static void Tap() {
        engine::InputFeed::MouseDown({10, 10});
        RunFrames(1);
        engine::InputFeed::MouseUp({10, 10});
        RunFrames(1);
    }
};

TEST_F(GachaScreenAnimationTestTest, FiveTapsOpenTheChestAndTheScreenClosesTwoSecondsLater) {
    const auto screen = SpawnWith<GachaScreenAnimationTest>(R"({
        "GachaScreenAnimationTest": { "starSlots": ["S0", "S1", "S2", "S3", "S4"] },
        "Children": [ { "Name": "S0", "Active": false }, { "Name": "S1", "Active": false },
                      { "Name": "S2", "Active": false }, { "Name": "S3", "Active": false },
                      { "Name": "S4", "Active": false } ] })");
    RunFrames(1);
    // Two taps more than there are slots, so the counters below must stop at 5.
    for (int tap = 0; tap < 7; ++tap) {
        Tap();
    }
    EXPECT_EQ(screen->punchCount, 5);
    EXPECT_EQ(screen->currentStarIndex, 5);
    EXPECT_EQ(screen->transitionIndex, 5);
    EXPECT_TRUE(screen->starSlots[4]->IsActiveSelf());
    screen->Close();
    RunFrames(1);
    // The first Close leaves the screen alive; only the one after the wait removes it.
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->CanClose);
    RunSeconds(2.1f);
    EXPECT_TRUE(screen->CanClose);
    screen->Close();
    RunFrames(1);
    EXPECT_FALSE(screen);
}

}

}
