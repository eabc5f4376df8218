/*
 * Feeds keys, gamepad and fingers into the input and checks the direction that reaches the hero's
 * movement. Launch prepares the window and the battle settings, then spawns the controller with a
 * launcher that starts the battle. Input is read when the battle steps, so the Hold and Drag
 * helpers step after each change. Later tests cover contacts that bend the direction, switching
 * input off, and limiting the controls to some devices or bindings.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/hero/HeroInputController.h"
#include "battle/runtime/hero/NewOnScreenStick.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasSpace.h"
#include "support/IsNear.h"

namespace game {

namespace {

// One over the square root of two: each axis of a diagonal of length 1.
constexpr float Diagonal = 0.70710678f;

constexpr float Tolerance = 0.001f;

class HeroInputTest : public BattleTest {
protected:
    Handle<HeroInputController> Input;
    Handle<NewOnScreenStick> Stick;

    /// The controller is created before the battle is, as in a scene.
    void Launch() {
        Screen::SetWindowSize(1080, 1920);
        // Must come before the launcher is spawned, as it starts the battle with these settings.
        BattleLauncher::SetBattleSettings(Settings);
        Input = SpawnWith<HeroInputController>(R"({
            "HeroInputController": {"Launcher": "Launcher", "NewOnScreenStick": "OnScreenStick"},
            "Children": [{"Name": "Launcher", "BattleLauncher": {}}, {"Template": "Battle/Stick"}]})");
        Stick = Input->NewOnScreenStick;
        // A range of 50 pixels fixes the numbers in the stick tests.
        Stick->MovementRange = 50;
        Step(3);
    }

    static Vector2 Direction() { return TheHero().Move->MoveDirection(); }

    static void Hold(std::initializer_list<Key> keys) {
        // Starting from no keys makes each call state the full set held; an empty list lets go of
        // everything. The step in between lets the release be seen before the new presses.
        InputFeed::ReleaseAll();
        Step();
        for (const Key key : keys) {
            InputFeed::KeyDown(key);
        }
        Step();
    }

    static void Drag(int finger, Vector2 from, Vector2 to) {
        InputFeed::FingerDown(finger, from);
        // The press has to be seen at its starting point before the finger moves, because the
        // stick measures from there.
        Step();
        InputFeed::FingerMove(finger, to);
        Step();
    }
};

TEST_F(HeroInputTest, KeysAndGamepadSteerAtFullSpeed) {
    Launch();
    Hold({Key::W, Key::D});
    EXPECT_TRUE(IsNear(Direction(), {Diagonal, Diagonal}, Tolerance));
    Hold({Key::LeftArrow});
    StepSeconds(1);
    // One second to the left at 5 units per second; the tolerance covers the short diagonal before
    // it.
    EXPECT_NEAR(TheHero().Transform->Position.X, -5, 0.3f);
    Hold({});
    EXPECT_TRUE(IsNear(Direction(), {0, 0}, Tolerance));

    InputFeed::SetGamepadPresent(true);
    InputFeed::SetGamepadStick(GamepadStick::Left, {0, -0.5f});
    Step();
    // Half a deflection still steers with length 1.
    EXPECT_TRUE(IsNear(Direction(), {0, -1}, Tolerance));
}

TEST_F(HeroInputTest, TheStickFollowsItsOwnFingerUpToItsRange) {
    Launch();
    Drag(1, {300, 400}, {330, 400});
    // 30 of 50 pixels give 0.6 on the stick, which the hero's direction turns into full length.
    EXPECT_TRUE(IsNear(Stick->Direction, {0.6f, 0}, Tolerance));
    EXPECT_TRUE(IsNear(Direction(), {1, 0}, Tolerance));

    // A second finger comes, moves and leaves while the first is down, and must neither take over
    // the stick nor release it.
    Drag(2, {700, 900}, {700, 100});
    InputFeed::FingerUp(2, {700, 100});
    // 80 pixels from the start is beyond the range, so the direction stops at 1 and the knob at
    // 300 + 50 = 350, while the panel stays where the finger first touched.
    InputFeed::FingerMove(1, {380, 400});
    Step(2);
    EXPECT_TRUE(IsNear(Stick->Direction, {1, 0}, Tolerance));
    EXPECT_TRUE(IsNear(CanvasSpace::ScreenRect(*Stick->Panel).value().Center(), {300, 400}, Tolerance));
    EXPECT_TRUE(IsNear(CanvasSpace::ScreenRect(*Stick->Stick).value().Center(), {350, 400}, Tolerance));

    InputFeed::FingerUp(1, {380, 400});
    Step();
    EXPECT_TRUE(IsNear(Direction(), {0, 0}, Tolerance));
    EXPECT_FALSE(CanvasSpace::IsVisible(*Stick->Panel));
}

TEST_F(HeroInputTest, ATouchOnTheUIDoesNotStartTheStick) {
    Launch();
    // The image of 200 by 200 sits in the middle of the window, right under the touch at (540,
    // 960). Dragging off it afterwards must not start the stick either.
    Spawn(R"({"Rect": "Fill", "Canvas": {}, "Children": [{"Rect": {"Size": [200, 200]}, "Image": "UI/Paper"}]})");
    Step();
    Drag(1, {540, 960}, {900, 960});
    EXPECT_FALSE(CanvasSpace::IsVisible(*Stick->Panel));
    EXPECT_TRUE(IsNear(Direction(), {0, 0}, Tolerance));
}

TEST_F(HeroInputTest, ContactsBendTheDirection) {
    Launch();
    Unit& obstacle = SpawnEnemy({10, 10});
    obstacle.SetIsObstacle(true);
    const Collision wall = {.Contacts = {{{.Normal = Vector2::Up}}}, .ContactCount = 1};
    Collision unit = wall;
    // The same contact, but now with a unit's collider on the other side, which is treated
    // differently from a wall.
    unit.Other = obstacle.Transform->GetCollider();
    const struct {
        Vector2 Input, AtWall, AtObstacle;
    } cases[] = {
        {{0, -1}, {0, 0}, {0, -1}},
        {{0.6f, -0.8f}, {1, 0}, {0, -0.8f}},
        {{-0.6f, -0.8f}, {-1, 0}, {0, -0.8f}},
        {{0.8f, 0.6f}, Vector2{1, 0.6f}.Normalized(), {0.8f, 0.6f}},
        {{0, 1}, {0, 1}, {0, 1}},
    };
    // The contact's normal points up, so moving down means pushing into it. At the wall (0.6,
    // -0.8) loses its downward part and slides sideways at full length, (1, 0); at the unit it
    // loses its sideways part instead and keeps (0, -0.8). Moving away, (0.8, 0.6) is unchanged at
    // the unit, while the wall stretches its sideways part to 1 before normalising.
    for (const auto& [input, atWall, atObstacle] : cases) {
        Input->OnDirectionChanged(input);
        EXPECT_TRUE(IsNear(Input->CorrectDirectionByWall(wall), atWall, Tolerance));
        EXPECT_TRUE(IsNear(Input->CorrectDirectionByWall(unit), atObstacle, Tolerance));
    }
}

TEST_F(HeroInputTest, HeldKeysSlideAlongAWallAndStraightenBehindIt) {
    // The wall spans x from -2 to 4 and y from 1 to 2. The hero meets it from below, slides right
    // along it and can go diagonally again once past x = 4.
    UseLandscape(R"({"Template": "Levels/Tests/Flat", "Children": [
        {"Name": "Wall", "Position": [1, 1.5], "BoxCollider": {"Size": [6, 1]}}]})");
    Launch();
    Hold({Key::W, Key::D});
    StepSeconds(0.5f);
    EXPECT_TRUE(IsNear(Direction(), {1, 0}, Tolerance));
    StepSeconds(1.5f);
    EXPECT_TRUE(IsNear(Direction(), {Diagonal, Diagonal}, Tolerance));
    EXPECT_GT(TheHero().Transform->Position.Y, 3);
}

TEST_F(HeroInputTest, SwitchingInputOffStopsTheHeroAndAnotherDriverIsLeftAlone) {
    Launch();
    Drag(1, {300, 400}, {330, 400});
    Input->SetInputActive(false);
    Hold({Key::W});
    EXPECT_TRUE(IsNear(Direction(), {0, 0}, Tolerance));
    EXPECT_FALSE(Stick->IsActiveAndEnabled());
    // The key is let go before input returns, so a direction remembered from before would show.
    Hold({});
    Input->SetInputActive(true);
    Step();
    EXPECT_TRUE(IsNear(Direction(), {0, 0}, Tolerance));

    // Unlike SetInputActive(false), which stops the hero, this leaves the direction to whoever
    // else sets it. From 19 the hero soon meets the wall near 19.5, and neither that contact, the
    // key nor the finger may change the direction.
    Input->InputEnabled = false;
    TheHero().Transform->Teleport({19, 0});
    TheHero().Move->SetDirection({0.8f, 0.6f});
    Hold({Key::S});
    Drag(1, {300, 400}, {300, 300});
    StepSeconds(0.5f);
    EXPECT_TRUE(IsNear(Direction(), {0.8f, 0.6f}, Tolerance));
}

TEST_F(HeroInputTest, TheArcherIsNotSteered) {
    // Set before Launch, which passes the settings on to the launcher.
    Settings->BattleType = BattleType::Archer;
    Launch();
    Hold({Key::W});
    EXPECT_TRUE(IsNear(Direction(), {0, 0}, Tolerance));
    EXPECT_FALSE(Stick->IsActiveAndEnabled());
}

TEST_F(HeroInputTest, TheControlsCanBeLimitedToADeviceOrABinding) {
    const auto controls = New<HeroControls>();
    controls->Enable();
    controls->SetDevices({"Gamepad"});
    // The keys are really held, but limited to a gamepad the controls must not see them.
    Hold({Key::W, Key::D});
    EXPECT_TRUE(IsNear(controls->Hero().Move().ReadValue(), {0, 0}, Tolerance));

    // An empty list lifts the limit to a device. The keys are still down, so the mask alone keeps
    // D out and leaves (0, 1) from W.
    controls->SetDevices({});
    controls->SetBindingMask({.Name = "up"});
    Step();
    EXPECT_TRUE(IsNear(controls->Hero().Move().ReadValue(), {0, 1}, Tolerance));
    EXPECT_EQ(controls->FindBinding({.Path = "<Keyboard>/upArrow"}), 7);
}

}

}
