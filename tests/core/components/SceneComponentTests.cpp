/*
 * Exercises small scene components, mostly by spawning objects from JSON, letting frames pass and
 * reading transforms, sprites or active flags. Many components act on awake or during a frame, so
 * the RunFrames and RunSeconds calls between a change and its check are part of the test. Some
 * tests also touch state outside their own objects: the time scale, the window size, the battle
 * routine helper and the loaded scene.
 */
#include "core/components/camera/CameraFollow.h"
#include "core/components/camera/CameraShaker.h"
#include "core/components/display/AlphaGroupSpritesParticles.h"
#include "core/components/frames/FrameAnimator.h"
#include "core/components/layout/ExtraThisIsometricTile.h"
#include "core/components/layout/PositionsLayout.h"
#include "core/components/layout/SpriteLineSegment.h"
#include "core/components/lifetime/AssetIdCounter.h"
#include "core/components/lifetime/ChildSwitcher.h"
#include "core/components/lifetime/ForSearchInactiveSceneObject.h"
#include "core/routines/BattleRoutineHelper.h"
#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

namespace game {

using SceneComponentTest = EngineTest;

// Searches at any depth and does not check the result, so the name must exist. A test that expects
// an object to be gone has to count children or test a handle instead.
static SceneObject& Child(Handle<SceneObject> root, std::string_view name) {
    return root->GetTransform().FindDescendant(name)->GetSceneObject();
}

TEST_F(SceneComponentTest, AFollowerKeepsTheDistanceThatItStartedAt) {
    const auto target = Spawn(R"({ "Position": [1, 1] })");
    const auto follower = SpawnWith<CameraFollow>(R"({ "Position": [0, 0, -10], "CameraFollow": {} })");
    follower->SetTarget(target->GetTransform());
    target->GetTransform().SetPosition({5, 1, 0});
    RunSeconds(3.0f);
    // The starting offset is (0, 0, -10) - (1, 1, 0) = (-1, -1, -10). Added to the new target
    // position (5, 1, 0) it gives (4, 0, -10).
    EXPECT_LT(Vector3::Distance(follower->GetTransform().Position(), {4, 0, -10}), 0.01f);
}

TEST_F(SceneComponentTest, OverlappingShakesEndAtTheTrueRestingPlace) {
    const Transform& camera = Spawn(R"({ "Position": [1, 2, -10], "Camera": {} })")->GetTransform();
    const Vector3 rest = camera.LocalPosition();
    CameraShaker::Shake(0.3f, 1.0f);
    EXPECT_EQ(camera.LocalPosition(), rest) << "there is no battle";

    BattleRoutineHelper::Create();
    RunFrames();
    // The first shake runs until 0.3 s and the second, begun at 0.1 s, until 0.4 s. At 0.36 s the
    // camera must still be moving, and at 0.46 s it must be back. The second begins while the
    // camera may be displaced, so taking its current place as the rest would leave it off for
    // good.
    CameraShaker::Shake(0.3f, 1.0f);
    RunSeconds(0.1f);
    CameraShaker::Shake(0.3f, 1.0f);
    RunSeconds(0.26f);
    EXPECT_NE(camera.LocalPosition(), rest);
    RunSeconds(0.1f);
    EXPECT_EQ(camera.LocalPosition(), rest);
}

TEST_F(SceneComponentTest, AFlipBookOpensOnItsSecondSprite) {
    const auto animator = SpawnWith<FrameAnimator>(R"({ "SpriteRenderer": {}, "FrameAnimator": { "Config": { "States": [
        { "Type": "Loop", "FramesPerSecond": 10, "Sprites": ["UI/Icons/Coin", "UI/Icons/Gem", "UI/Icons/Star"] },
        { "Type": "Once", "FramesPerSecond": 10, "Sprites": ["UI/Icons/Coin", "UI/Icons/Gem", "UI/Icons/Star"], "Looped": false },
        { "Type": "Still", "FramesPerSecond": 0, "Sprites": ["UI/Icons/Coin", "UI/Icons/Gem"] },
        { "Type": "Empty" }] } } })");
    // Each letter is the first of a sprite name. Playback opens on Gem, the second sprite; Loop
    // then goes round. Once passes Star and Coin before it settles on Star. Still has no frame
    // rate and stays put. Empty has no sprites and leaves the Gem of the case before it, so the
    // order of the cases matters.
    const std::pair<const char*, const char*> cases[] = {
        {"Loop", "GSCGS"}, {"Once", "GSCSS"}, {"Still", "GGGGG"}, {"Empty", "GGGGG"}};
    for (const auto& [state, initials] : cases) {
        ASSERT_TRUE(animator->Play(state));
        std::string shown;
        for (int frame = 0; frame < 5; ++frame) {
            shown += animator->Render->Sprite->AssetName().front();
            // Slightly more than the 0.1 s of one frame, so that rounding cannot hold a step back.
            animator->Tick(0.101f);
        }
        EXPECT_EQ(shown, initials) << state;
    }
    EXPECT_FALSE(animator->Play("Unknown"));
    // A failed Play must leave the current state as it was.
    EXPECT_EQ(animator->AnimationType(), "Empty");
    // The state index comes first: state 1, sprite 2 is Star, while the other way round would give
    // Gem.
    EXPECT_EQ(animator->GetAnimationFrame(1, 2)->AssetName(), "Star");
    EXPECT_FALSE(animator->GetAnimationFrame(-1, 0));
}

TEST_F(SceneComponentTest, DelaysRunOnTheClockThatTheyName) {
    // A bare number stands for the delay on scaled time. With time stopped, Real still goes
    // because it counts unscaled time, and Gone goes by its other component. That leaves two of
    // the four children.
    const auto root = Spawn(R"({ "Children": [
        { "Name": "Scaled", "DestroyInPlayMode": 0.1 },
        { "Name": "Real", "DestroyInPlayMode": { "Delay": 0.1, "UnscaledTime": true } },
        { "Name": "Gone", "DisableInPlayMode": 0.1, "DestroyInProduction": {} },
        { "Name": "Hidden", "DisableInPlayMode": 0.1 }] })");
    Time::SetScale(0.0f);
    RunFrames(10);
    EXPECT_EQ(root->GetTransform().ChildCount(), 2);
    EXPECT_TRUE(Child(root, "Hidden").IsActiveSelf());
    // Once time flows, Scaled is destroyed and Hidden is merely switched off, so one child
    // remains.
    Time::SetScale(1.0f);
    RunFrames(10);
    EXPECT_EQ(root->GetTransform().ChildCount(), 1);
    EXPECT_FALSE(Child(root, "Hidden").IsActiveSelf());
}

TEST_F(SceneComponentTest, ChildrenAreShownInTurnUntilNoneIsLeft) {
    const auto root = Spawn(R"({ "DestroyWhenNoChildren": { "Children": ["A", "B"] },
        "Children": [{ "Name": "A" }, { "Name": "B" }] })");
    EXPECT_FALSE(Child(root, "B").IsActiveSelf());
    DestroyImmediate(Child(root, "A"));
    // The component notices a destroyed child during a frame, not at the moment of destruction.
    RunFrames();
    EXPECT_TRUE(Child(root, "B").IsActiveSelf());
    DestroyImmediate(Child(root, "B"));
    RunFrames();
    EXPECT_FALSE(root);
}

TEST_F(SceneComponentTest, ASwitcherShowsOneChildAndItsFollowers) {
    const auto root = Spawn(R"({ "ChildSwitcher": {}, "Children": [
        { "Name": "A", "SetActiveOnEnableOnDisable": { "Objects": ["Lamp"], "Active": false } },
        { "Name": "B", "Children": [{ "Name": "Lamp" }] }] })");
    // A is shown first and switches Lamp off while it is enabled. Disabling A turns Lamp on again.
    EXPECT_FALSE(Child(root, "Lamp").IsActiveSelf());
    root->GetComponent<ChildSwitcher>()->SwitchTo(1);
    // There are two children, so index 2 is out of range and must leave B showing.
    root->GetComponent<ChildSwitcher>()->SwitchTo(2);
    EXPECT_FALSE(Child(root, "A").IsActiveSelf());
    EXPECT_TRUE(Child(root, "Lamp").IsActiveInHierarchy());
}

TEST_F(SceneComponentTest, AMissScansForMarkedObjectsOnceAFrame) {
    EXPECT_FALSE(ForSearchInactiveSceneObject::Find("Gate"));
    const auto gate = Spawn(R"({ "Name": "Gate", "Active": false, "ForSearchInactiveSceneObject": {} })");
    // The gate exists by now, but the earlier miss has already used up this frame's scan. Code
    // that spawns and searches in one frame after a miss has to wait for the next.
    EXPECT_FALSE(ForSearchInactiveSceneObject::Find("Gate"));
    RunFrames();
    EXPECT_EQ(ForSearchInactiveSceneObject::Find("Gate"), gate);
}

TEST_F(SceneComponentTest, IdsNeverGoBack) {
    AssetIdCounter counter;
    counter.Sync(std::vector{7, 3});
    // An empty list must not lower the counter: 7 was the highest id seen, so 8 comes next.
    counter.Sync({});
    EXPECT_EQ(counter.Take(), 8);
    EXPECT_EQ(counter.Take(), 9);
}

TEST_F(SceneComponentTest, PositionsStartOverForLaterChildren) {
    const auto layout = SpawnWith<PositionsLayout>(R"({ "PositionsLayout": { "Positions": [[1, 0], [2, 5], [3, 5]] },
        "Children": [{ "Name": "A" }, { "Name": "B" }, { "Name": "C" }] })");
    // A, B and C use up the three positions, so the fourth child starts again at the first.
    EXPECT_EQ(SceneObject::Create("D", layout->GetTransform())->GetTransform().LocalPosition().X, 1);
    // A negative index gives the first position and does not count back from the end.
    EXPECT_EQ(layout->GetPosition(-1).X, 1);
    layout->OrderPositionsByY();
    // Sorted from high Y to low; the two at height 5 keep their earlier order.
    EXPECT_EQ(layout->Positions, (std::vector<Vector3>{{2, 5, 0}, {3, 5, 0}, {1, 0, 0}}));
}

TEST_F(SceneComponentTest, CanvasesSortRelativeToTheirParent) {
    const auto root = Spawn(R"({ "Rect": "Fill", "Canvas": { "SortingOrder": 10 }, "Children": [
        { "Name": "Lifted", "Canvas": {}, "OrderInLayerOffset": { "Offset": 5 } },
        { "Name": "Front", "Canvas": {}, "OrderInLayerBringToFront": {} }] })");
    // Lifted sorts at 10 + 5 = 15, and Front has to land one above that.
    EXPECT_EQ(Child(root, "Front").GetComponent<Canvas>()->SortingOrder, 16);
}

TEST_F(SceneComponentTest, TheScalerBlendsBetweenItsAspects) {
    // With a width of 1000, the height 1900 has the aspect 1.9, halfway between 1.7 and 2.1, so
    // the match is halfway between 0.5 and 1. Aspects of 2.3 and 1.5 lie outside the range and
    // take the nearest end.
    for (const auto& [height, match] : {std::pair{1900, 0.75f}, {2300, 1.0f}, {1500, 0.5f}}) {
        Screen::SetWindowSize(1000, height);
        const auto root = Spawn(R"({ "Rect": "Fill", "Canvas": {}, "AdaptiveCanvasScaler": { "Aspects": [
            { "AspectRatio": 2.1, "MatchWidthOrHeight": 1 }, { "AspectRatio": 1.7, "MatchWidthOrHeight": 0.5 }] } })");
        // The expected scale weighs width and height against a 1080 by 1920 reference, with match
        // as the share of the height.
        const float expected = std::pow(1000 / 1080.0f, 1 - match) * std::pow(height / 1920.0f, match);
        EXPECT_NEAR(root->GetComponent<Canvas>()->ScaleFactor(), expected, 1e-4f) << height;
    }
}

TEST_F(SceneComponentTest, ScalesAreGivenInWorldTerms) {
    const auto root = Spawn(R"({ "Scale": 2, "Camera": { "OrthographicSize": 6 }, "Children": [
        { "Name": "Authored", "Scale": 3, "LocalScaleToGlobalScaleOnAwake": {} },
        { "Name": "Given", "SetWorldScale": { "Scale": 5 } },
        { "Name": "Zoomed", "ScaleByCameraOrthographicSize": { "Transform": ".", "Size": 4, "Scale": 2 } }] })");
    RunFrames();
    // The parent doubles its children, so keeping the authored 3 in world terms needs a local
    // scale of 1.5.
    EXPECT_FLOAT_EQ(Child(root, "Authored").GetTransform().WorldScale().X, 3);
    EXPECT_FLOAT_EQ(Child(root, "Given").GetTransform().WorldScale().X, 5);
    // This one is local: camera size 6 over the reference 4, times 2, is 3.
    EXPECT_FLOAT_EQ(Child(root, "Zoomed").GetTransform().LocalScale().X, 3);
}

TEST_F(SceneComponentTest, ASegmentsUpRunsFromStartToEnd) {
    const auto segment =
        SpawnWith<SpriteLineSegment>(R"({ "SpriteRenderer": {}, "SpriteLineSegment": { "Width": 0.5 } })");
    // Up is turned from the start towards the end, counted anticlockwise, so an end to the left
    // means 90. A segment without length has no direction and must keep zero rotation.
    const std::pair<Vector2, float> cases[] = {{{-2, 0}, 90}, {{2, 0}, 270}, {{0, -2}, 180}, {{0, 0}, 0}};
    for (const auto& [end, angle] : cases) {
        segment->SetPosition({}, end);
        // Comparing the angle between rotations accepts 270 and -90 as the same turn.
        EXPECT_NEAR(Quaternion::Angle(segment->GetTransform().Rotation(), Quaternion::AroundZ(angle)), 0, 0.1f);
        EXPECT_EQ(segment->GetTransform().Position2D(), end / 2);
        EXPECT_EQ(segment->Sprite->Size, (Vector2{0.5f, end.Magnitude()}));
    }
}

TEST_F(SceneComponentTest, ATileTakesListedTilesForItsOwnKind) {
    const auto tile = New<ExtraThisIsometricTile>();
    tile->ThisTiles = {New<Tile>()};
    EXPECT_TRUE(tile->RuleMatch(RuleTile::This, tile->ThisTiles[0].Get()));
    EXPECT_FALSE(tile->RuleMatch(RuleTile::NotThis, tile->ThisTiles[0].Get()));
    // An empty neighbour is not the tile's own kind, even with a list present.
    EXPECT_FALSE(tile->RuleMatch(RuleTile::This, nullptr));
}

TEST_F(SceneComponentTest, AGliderGoesOutFromWhereItStandsAndComesBack) {
    const auto root = Spawn(R"({ "Children": [{ "Name": "A" }, { "Name": "B", "Position": [4, 0] },
        { "Name": "Glider", "Position": [2, 0], "MoveFromPointToPoint": { "From": "A", "To": "B", "Speed": 2 } },
        { "Name": "Stuck", "MoveFromPointToPoint": { "From": "B", "To": "B", "Speed": 2 } }] })");
    // From 2 at speed 2 the glider reaches B at 4 after one second, then returns through 2 to A at
    // 0 and sets out again.
    for (const float x : {4.0f, 2.0f, 0.0f, 2.0f}) {
        RunSeconds(1.0f);
        EXPECT_NEAR(Child(root, "Glider").GetTransform().LocalPosition().X, x, 0.1f);
    }
    // Both ends are the same point, so the distance is zero; a division by it would show up here
    // as NaN, which equals nothing.
    EXPECT_EQ(Child(root, "Stuck").GetTransform().LocalPosition().X, 4);
}

TEST_F(SceneComponentTest, AGroupFadesRelativeToTheAuthoredAlphas) {
    const auto group = SpawnWith<AlphaGroupSpritesParticles>(
        R"({ "SpriteRenderer": { "Color": [1, 1, 1, 0.5] }, "SpriteRenderersColorSync": {},
        "AlphaGroupSpritesParticles": { "Sprites": ["."] },
        "Children": [{ "Name": "Part", "SpriteRenderer": {} }] })");
    // Zero comes before one on purpose: if the alpha were multiplied into the current colour, it
    // could not come back to 0.5 after 0.
    for (const float alpha : {0.5f, 0.0f, 1.0f}) {
        group->SetAlpha(alpha);
        // The child gets its colour through the sync component, which needs a frame to pass it on.
        RunFrames();
        EXPECT_EQ(Child(group->GetSceneObject(), "Part").GetComponent<SpriteRenderer>()->Color.A, alpha / 2);
    }
}

TEST_F(SceneComponentTest, OnlyActiveRenderersThatHaveAPhaseGetOneOfTheirOwn) {
    const auto bank = Spawn(R"({ "MaterialPropertyRandomize": {}, "Children": [
        { "Name": "A", "SpriteRenderer": { "Material": "Materials/Swaying" } },
        { "Name": "B", "SpriteRenderer": { "Material": "Materials/Swaying" } },
        { "Name": "Hidden", "Active": false, "SpriteRenderer": { "Material": "Materials/Swaying" } },
        { "Name": "Still", "SpriteRenderer": {} } ] })");
    const ShaderProperty phase("_Phase");
    // The return type is written out because a plain lambda would return a copy of the material.
    const auto materialOf = [&](std::string_view name) -> const Material& {
        return Child(bank, name).GetComponent<SpriteRenderer>()->CurrentMaterial();
    };
    EXPECT_NE(materialOf("A").GetFloat(phase), materialOf("B").GetFloat(phase));
    // An inactive renderer is passed over, so it keeps the zero of its material.
    EXPECT_EQ(materialOf("Hidden").GetFloat(phase), 0.0f);
    EXPECT_FALSE(materialOf("Still").HasProperty(phase));
}

TEST_F(SceneComponentTest, AKeptCanvasTakesTheMainCameraOfEachNewScene) {
    const auto first = SpawnWith<Camera>(R"({ "Tag": "MainCamera", "Camera": {} })");
    const auto canvas = SpawnWith<Canvas>(
        R"({ "Rect": "Fill", "Canvas": "World", "SetMainCameraToCanvas": {}, "DontDestroyOnSceneLoad": {} })");
    EXPECT_EQ(canvas->GetCamera(), first);

    // The canvas is marked to survive the load and the first camera is not, so the canvas has to
    // find the new scene's camera by itself.
    Scenes::Load("CameraOnly");
    ASSERT_TRUE(canvas->GetCamera());
    EXPECT_NE(canvas->GetCamera(), first);
}

}
