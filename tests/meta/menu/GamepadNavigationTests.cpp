/*
 * Tests the direction read from the stick, the score given to a possible target, the generated
 * frame bitmap and the highlight image that a new component sets up. The stick test feeds the
 * input layer and runs frames before reading, while the scores and the bitmap come from static
 * calls that need no scene object. The last test checks that the component's sprite matches the
 * bitmap's size.
 */
#include "engine/input/InputFeed.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/menu/GamepadNavigation.h"
#include "support/EngineTest.h"

namespace game {

namespace {

class GamepadNavigationTest : public EngineTest {};

}

TEST_F(GamepadNavigationTest, AStickReadsAsOneAxisAndATieGoesToTheVertical) {
    struct Case {
        Vector2 Stick;
        Vector2 Expected;
    };
    InputFeed::SetGamepadPresent(true);
    // The stronger axis wins and becomes a whole step, so (-0.7, 0.2) reads as (-1, 0). A stick at
    // 0.3 on both axes is too weak to count.
    for (const Case c : {Case{{0.6f, 0.6f}, {0, 1}}, Case{{-0.7f, 0.2f}, {-1, 0}}, Case{{0.3f, 0.3f}, {0, 0}},
                         Case{{0.1f, -0.9f}, {0, -1}}}) {
        InputFeed::SetGamepadStick(GamepadStick::Left, c.Stick);
        RunFrames();
        const Vector2 read = GamepadNavigation::ReadDirection();
        EXPECT_EQ(read.X, c.Expected.X) << c.Stick.X << ", " << c.Stick.Y;
        EXPECT_EQ(read.Y, c.Expected.Y) << c.Stick.X << ", " << c.Stick.Y;
    }
}

TEST_F(GamepadNavigationTest, AMovePrefersWhatLiesAheadAndNearTheLineOfTheMove) {
    const Vector2 right = {1, 0};
    // The score is the distance ahead plus twice the distance aside, and a lower one is better:
    // 100 + 2 * 20 = 140 beats 50 + 2 * 60 = 170, though the second target is closer in a straight
    // line. A negative score marks a target that does not lie ahead.
    EXPECT_FLOAT_EQ(GamepadNavigation::DirectionScore({}, {100, 20}, right), 140.0f);
    EXPECT_FLOAT_EQ(GamepadNavigation::DirectionScore({}, {50, 60}, right), 170.0f);
    EXPECT_LT(GamepadNavigation::DirectionScore({}, {0.5f, 0}, right), 0.0f) << "half a pixel ahead is not ahead";
    EXPECT_LT(GamepadNavigation::DirectionScore({}, {-80, 0}, right), 0.0f);
}

TEST_F(GamepadNavigationTest, TheFramePictureIsAnOpaqueBorderFivePixelsWideAroundAClearMiddle) {
    struct Case {
        int X;
        int Y;
        bool Opaque;
    };
    const Bitmap picture = GamepadNavigation::CreateFramePicture();
    ASSERT_EQ(picture.Width, 32);
    ASSERT_EQ(picture.Height, 32);
    // Columns and rows 0 to 4 and 27 to 31 are border. A pixel is clear only when both its
    // coordinates lie within 5 to 26, so (16, 4) is opaque and (16, 5) is not.
    for (const Case c : {Case{0, 0, true}, Case{4, 4, true}, Case{5, 5, false}, Case{16, 4, true}, Case{16, 5, false},
                         Case{27, 16, true}, Case{26, 16, false}, Case{31, 31, true}, Case{16, 16, false}}) {
        const uint8_t* pixel = picture.At(c.X, c.Y);
        const uint8_t expected = c.Opaque ? 255 : 0;
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_EQ(pixel[channel], expected) << c.X << ", " << c.Y << " channel " << channel;
        }
    }
}

TEST_F(GamepadNavigationTest, TheHighlightDrawsTheGeneratedFrameSlicedJustInsideItsBorder) {
    const Handle<SceneObject> object = SceneObject::Create("Navigation");
    const Handle<GamepadNavigation> navigation = object->AddComponent<GamepadNavigation>();
    ASSERT_TRUE(navigation->HighlightImage);
    const Ref<Sprite>& sprite = navigation->HighlightImage->GetSprite();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->PixelSize().X, 32.0f);
    EXPECT_EQ(sprite->PixelSize().Y, 32.0f);
    EXPECT_EQ(sprite->Pivot().X, 0.5f);
    EXPECT_EQ(sprite->Pivot().Y, 0.5f);
    const Vector4 border = sprite->Border();
    // The cut lies at 7, two pixels past the 5-pixel border, so stretching the middle leaves the
    // border's thickness alone.
    for (const float side : {border.X, border.Y, border.Z, border.W}) {
        EXPECT_EQ(side, 7.0f);
    }
    EXPECT_EQ(navigation->HighlightImage->Type, ImageType::Sliced);
    EXPECT_FALSE(navigation->HighlightImage->GetSceneObject().IsActiveSelf()) << "the frame starts hidden";
}

}
