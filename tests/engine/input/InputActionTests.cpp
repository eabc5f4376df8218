/*
 * Feeds keys and stick positions into an action loaded from JSON and checks the value and phases
 * it reports. Input goes through InputFeed and takes effect when frames run, so each check follows
 * a RunFrames. The fixture writes one letter per phase into a string, which lets a test compare
 * the order and the number of reports together.
 */
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputFeed.h"
#include "support/EngineTest.h"

namespace engine {

namespace {

// Wraps the given binding objects in a map Hero whose one action is Move. Callers pass them joined
// by commas, and a binding that names another action has nothing to attach to.
Ref<InputActionAsset> MoveBoundTo(const std::string& bindings) {
    return InputActionAsset::FromJson(R"({"Maps": [{"Name": "Hero", "Actions": [{"Name": "Move"}], "Bindings": [)" +
                                      bindings + "]}]}");
}

class InputActionTest : public EngineTest {
protected:
    // The members below are initialised before this body runs, so Move is already found when the
    // handlers are added.
    InputActionTest() {
        Move->Started.Add([this] { Phases += "S"; });
        Move->Performed.Add([this] { Phases += "P"; });
        Move->Canceled.Add([this] { Phases += "C"; });
    }

    // The two key parts follow the 2DVector entry they belong to. NormalizeVector2 is set on the
    // stick alone.
    Ref<InputActionAsset> Controls = MoveBoundTo(R"(
        {"Action": "Move", "Path": "<Gamepad>/leftStick", "Processors": "NormalizeVector2"},
        {"Action": "Move", "Path": "2DVector", "IsComposite": true},
        {"Action": "Move", "Path": "<Keyboard>/w", "Name": "up", "IsPartOfComposite": true},
        {"Action": "Move", "Path": "<Keyboard>/rightArrow", "Name": "right", "IsPartOfComposite": true})");
    // Must stay declared after Controls, since members are initialised in declaration order and
    // this one reads it.
    Ref<InputAction> Move = Controls->FindAction("Hero/Move");
    std::string Phases;
};

}

TEST_F(InputActionTest, KeysMakeAUnitVectorAndReportEachChangeOnce) {
    Controls->Enable();
    InputFeed::KeyDown(Key::W);
    RunFrames(3);
    InputFeed::KeyDown(Key::RightArrow);
    RunFrames(3);
    EXPECT_TRUE(Move->ReadValue().IsNear(Vector2::FromHeading(45)));

    InputFeed::ReleaseAll();
    RunFrames(3);
    // W gives S and P, the added right arrow changes the value and gives the second P, and letting
    // both go gives one C. The extra frames add nothing, because a held, unchanged value is not
    // reported again.
    EXPECT_EQ(Phases, "SPPC");
}

TEST_F(InputActionTest, AControlThatIsAlreadyHeldCountsAndDisablingCancelsIt) {
    InputFeed::KeyDown(Key::W);
    RunFrames(2);
    // A disabled action reports nothing, though the key is already down.
    EXPECT_EQ(Phases, "");
    Controls->Enable();
    RunFrames();
    Controls->Disable();
    RunFrames();
    EXPECT_EQ(Phases, "SPC");
}

TEST_F(InputActionTest, TheControlInUseKeepsTheActionUntilItIsLetGo) {
    Controls->Enable();
    InputFeed::KeyDown(Key::W);
    RunFrames();
    InputFeed::SetGamepadPresent(true);
    InputFeed::SetGamepadStick(GamepadStick::Left, {-0.4f, 0.0f});
    RunFrames();
    // The stick is pushed left, but W was there first and still holds the action.
    EXPECT_EQ(Move->ReadValue(), Vector2::Up);

    InputFeed::KeyUp(Key::W);
    RunFrames();
    // The stick takes over at once, and its -0.4 is normalised to full length. The handover counts
    // as a change of value, so the phases gain a P with no C or S between.
    EXPECT_TRUE(Move->ReadValue().IsNear(Vector2::Left));
    EXPECT_EQ(Phases, "SPP");
}

TEST_F(InputActionTest, BindingsThatMakeNoSenseAreRefused) {
    // In turn: an unknown key, no path, an action the map lacks, and an Invert processor on the
    // dpad. Each must fail while loading, not later when the action is used.
    for (const char* binding : {R"({"Action": "Move", "Path": "<Keyboard>/nope"})", R"({"Action": "Move"})",
                                R"({"Action": "Jump", "Path": "<Keyboard>/w"})",
                                R"({"Action": "Move", "Path": "<Gamepad>/dpad", "Processors": "Invert"})"}) {
        EXPECT_ANY_THROW(MoveBoundTo(binding)) << binding;
    }
}

}
