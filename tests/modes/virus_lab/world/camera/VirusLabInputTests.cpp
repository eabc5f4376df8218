/*
 * Feeds fingers into the engine and checks what the lab's input makes of them: a tap, a scroll, or
 * nothing. The touch goes through the whole input path, so a frame has to pass after each event
 * before the result can be read. The gesture stays readable after the finger has lifted, while the
 * finger itself is dropped.
 */
#include "battle/fixture/BattleTest.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "modes/virus_lab/objects/loot/VirusLabProfileFixture.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/camera/VirusLabInput.h"

namespace game {
namespace {

/// The lab's touch input under a running controller, fed with fingers as the device sends them.
class VirusLabInputTest : public BattleTest, public VirusLabProfileFixture {
protected:
    Handle<VirusLabInput> Input;

    void SetUp() override {
        // The event and the battle are started first, and the controller is active before the
        // input is spawned.
        StartEvent();
        StartBattle();
        VirusLabBattle::Active = New<VirusLabBattle>();
        Input = SpawnWith<VirusLabInput>(R"({ "VirusLabInput": { "ScrollThreshold": 20 } })");
    }

    void TearDown() override { VirusLabBattle::Active = nullptr; }

    static Vector2 Middle() {
        return {static_cast<float>(engine::Screen::Width()) / 2.0f,
                static_cast<float>(engine::Screen::Height()) / 2.0f};
    }

    /// A finger that goes down in the middle of the screen, moves by the offset and lifts.
    static void Swipe(int id, Vector2 offset) {
        // Down, move and lift each get a frame of their own; sent together, they would leave no
        // frame in which the finger is seen moving.
        engine::InputFeed::FingerDown(id, Middle());
        Step();
        engine::InputFeed::FingerMove(id, Middle() + offset);
        Step();
        engine::InputFeed::FingerUp(id, Middle() + offset);
        Step();
    }
};

TEST_F(VirusLabInputTest, AFingerBecomesADragOnlyOnceItHasMovedTheThreshold) {
    Swipe(1, {19.0f, 0.0f});
    EXPECT_EQ(Input->CurrentGesture, VirusLabInput::GestureType::Tap);
    EXPECT_FALSE(Input->CurrentFinger.has_value()) << "the finger is dropped when it lifts";

    // The threshold itself already counts: 19 stays a tap and 20 is a scroll. The direction does
    // not matter, as this one goes up.
    Swipe(2, {0.0f, 20.0f});
    EXPECT_EQ(Input->CurrentGesture, VirusLabInput::GestureType::Scroll);
}

TEST_F(VirusLabInputTest, ATouchOnTheScreensIsLeftToThem) {
    // The panel fills its canvas, so a touch in the middle of the screen must land on it.
    Spawn(R"({ "Canvas": { "Mode": "Overlay" }, "Children": [
        { "Name": "Panel", "Rect": { "Anchor": "Fill" }, "Image": "UI/Shapes/Circle" } ] })");
    engine::InputFeed::FingerDown(1, Middle());
    Step();
    EXPECT_FALSE(Input->CurrentFinger.has_value());
    EXPECT_FALSE(Input->ClickResults.empty()) << "the panel was hit";
}

TEST_F(VirusLabInputTest, AnInactiveInputFollowsNoFinger) {
    // Turning the input off also ends its subscription, so later fingers do not reach it.
    Input->SetInputActive(false);
    engine::InputFeed::FingerDown(1, Middle());
    Step();
    EXPECT_FALSE(Input->CurrentFinger.has_value());
    EXPECT_FALSE(Input->IsSubscribed);
}

}
}
