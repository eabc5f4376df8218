/*
 * Drives the unit animations by hand or through a running battle and checks sprites, scales and
 * callbacks. Flip book and squash tests call Tick with chosen times, so their results depend on
 * accumulated time alone. In the animator tests, states and clip events reach the code through
 * behaviours and event components, all described in the JSON below.
 */
#include "battle/fixture/BattleTest.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/AnimatorStateAction.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/UnitAnimations.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "battle/units/unit/UnitFrameAnimation.h"
#include "battle/units/unit/UnitMoveAnimation.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace game {
namespace {

using UnitAnimationTest = BattleTest;

// At 10 frames per second a sprite lasts 0.1 seconds. Idle has no behaviours, so anything that
// changes on the way back to it comes from leaving Attack.
constexpr std::string_view FlipBook = R"({
    "SpriteRenderer": {},
    "UnitFrameAnimation": {"Config": {"States": [
        {"Type": "Walk", "FramesPerSecond": 10, "Sprites": ["UI/Icons/Coin", "UI/Icons/Gem", "UI/Icons/Star"]},
        {"Type": "Bite", "FramesPerSecond": 10, "Looped": false, "Sprites": ["UI/Icons/Heart", "UI/Icons/Skull"]}]}},
    "Animator": {"Controller": {"States": {
        "Idle": {},
        "Attack": {"Behaviours": [{"$type": "FrameAnimationSwitch", "Animation": "Bite"},
                                  {"$type": "AnimatorStateAction", "Name": "Roar"},
                                  {"$type": "AnimatorStateSound", "Audio": "Hit"}]}}}}})";

// The clip times matter to the charge test: Charge repeats every 0.3 seconds and fires its event
// at 0.2, while Brake lasts 0.5 seconds and fires at 0.02 and 0.4.
constexpr std::string_view ChargerView = R"({
    "UnitView": {"AnimatorAnimations": ".", "AnimationEvents": "."},
    "UnitAnimatorAnimation": {},
    "UnitAnimationEvents": {},
    "Animator": {"Controller": {
        "Parameters": {"IsMoving": false, "IsCharging": false},
        "States": {
            "Idle": {"Transitions": ["Charge if IsCharging"]},
            "Charge": {"Clip": {"Length": 0.3, "Loop": true, "Events": [[0.2, "DoCharge"]]},
                       "Transitions": ["Brake if !IsCharging"]},
            "Brake": {"Clip": {"Length": 0.5, "Events": [[0.02, "StartFinishingCharge"], [0.4, "FinishCharge"]]},
                      "Next": "Idle"}}}}})";

TEST_F(UnitAnimationTest, AFlipBookLoopsFromItsSecondSpriteOrEndsOnItsLast) {
    const auto animation = Spawn(FlipBook)->GetComponent<UnitFrameAnimation>();
    const auto shownAfter = [&](float time) {
        animation->Tick(time);
        return animation->Render->Sprite->AssetName();
    };
    // Starting half a frame in keeps the samples away from the frame borders. Walk shows sprite
    // floor(time * 10) + 1, wrapped at three: 0.05 gives index 1, Gem, and 0.15 gives index 2,
    // Star.
    EXPECT_EQ(shownAfter(0.05f), "Gem");
    EXPECT_EQ(shownAfter(0.1f), "Star");
    // Playing the current animation again does not rewind it. The next sample is at 0.25 seconds
    // and shows Coin, where a rewound one would show Star.
    EXPECT_TRUE(animation->Play("Walk"));
    EXPECT_FALSE(animation->Play("Fly"));
    EXPECT_EQ(shownAfter(0.1f), "Coin");
    EXPECT_EQ(shownAfter(0.1f), "Gem");

    animation->Pause();
    EXPECT_EQ(shownAfter(0.1f), "Gem");
    animation->Resume();
    // The last argument forces a restart, here at 0.25 seconds, which is the frame of Coin.
    animation->Play("Walk", 0.25f, true);
    EXPECT_EQ(shownAfter(0), "Coin");

    animation->Play("Bite");
    EXPECT_EQ(shownAfter(0.15f), "Heart");
    EXPECT_EQ(shownAfter(0.1f), "Skull");
    // At 0.35 seconds a loop would have turned back to Heart.
    EXPECT_EQ(shownAfter(0.1f), "Skull");
}

TEST_F(UnitAnimationTest, AnAnimatorStateSwitchesTheFlipBookAndCallsItsAction) {
    const auto figure = Spawn(FlipBook);
    const auto animator = figure->GetComponent<Animator>();
    const auto playing = [&](const char* state) {
        animator->Play(state);
        RunFrames();
        return figure->GetComponent<UnitFrameAnimation>()->AnimationType();
    };
    int roars = 0;
    AnimatorActionsExtension::SetAnimatorAction(*animator, "Roar", [&] { ++roars; });
    // Registered under a name that no state uses; if it were called, the count would end up wrong.
    AnimatorActionsExtension::SetAnimatorAction(*animator, "Other", [&] { roars = -1; });
    EXPECT_EQ(playing("Attack"), "Bite");
    EXPECT_EQ(playing("Idle"), "Walk");

    // After the reset, entering Attack must leave the count at 1.
    AnimatorActionsExtension::ResetAllActions(*animator);
    playing("Attack");
    EXPECT_EQ(roars, 1);
}

TEST_F(UnitAnimationTest, SquashAndStretchCatchesUpAndSurvivesABadFrameTime) {
    const auto figure =
        Spawn(R"({"UnitMoveAnimation": {"Config": {"Frames": 4, "ToSize": [2, 1, 1], "FrameTime": 1}}})");
    const auto animation = figure->GetComponent<UnitMoveAnimation>();
    // The total times are 1, 1.5, 2.5, 4.5 and 7.5. A frame ends only once its time is exceeded,
    // so exactly 1 still shows the first width. The four frames are 1, 1.5, 2 and 1.5 wide, and
    // the longer ticks skip over several of them.
    const std::pair<float, float> widthAfter[] = {{1.0f, 1.0f}, {0.5f, 1.5f}, {1.0f, 2.0f}, {2.0f, 1.0f}, {3.0f, 1.5f}};
    for (const auto& [time, width] : widthAfter) {
        animation->Tick(time);
        EXPECT_EQ(figure->GetTransform().LocalScale().X, width);
    }
    // With no frame time there is nothing to advance by, and the last width has to stay.
    animation->Config->FrameTime = 0;
    animation->Tick(1);
    EXPECT_EQ(figure->GetTransform().LocalScale().X, 1.5f);
}

TEST_F(UnitAnimationTest, PausingTwiceKeepsTheSpeedToResumeAt) {
    const auto animation = Spawn(ChargerView)->GetComponent<UnitAnimatorAnimation>();
    animation->Animator->Speed = 2;
    animation->Pause();
    // If the second pause stored the current speed, it would save 0 and the animator would never
    // move again after Resume.
    animation->Pause();
    EXPECT_EQ(animation->Animator->Speed, 0);
    animation->Resume();
    EXPECT_EQ(animation->Animator->Speed, 2);

    Spawn(R"({"UnitAnimationEvents": {}})");
    EXPECT_TRUE(TakeError("Animation events without Animator!"));
}

TEST_F(UnitAnimationTest, TheClipsTimeAChargeAndTheAnimatorKnowsOfWalking) {
    // The template has to exist before the enemy that names it as its view is spawned.
    AddContent("templates/Charger.json", ChargerView);
    StartBattle();
    const Unit& unit = SpawnEnemy({5, 0}, R"({"View": "Charger",
        "Components": [{"$type": "ChargerAnimations::Creator"}, {"$type": "HeroAnimations::Creator"}]})");
    ChargerAnimations& charger = *unit.GetComponent<ChargerAnimations>();
    std::string trace;

    charger.StartCharge([&] { trace += "go "; });
    StepSeconds(1);
    // The clip fires its event about three times in this second, but the callback runs once.
    EXPECT_EQ(trace, "go ");
    // The first callback receives the length of the Brake clip, and the second runs at that clip's
    // later event.
    charger.StopCharge([&](float length) { trace += length == 0.5f ? "brake " : "? "; }, [&] { trace += "stop"; });
    StepSeconds(1);
    EXPECT_EQ(trace, "go brake stop");

    unit.Move->SetDirection(Vector2::Up);
    Step(2);
    EXPECT_TRUE(charger.Animator()->GetBool("IsMoving"));
}

}
}
