/*
 * Renders small scenes through OpenGL into an offscreen window and compares single pixels as hex
 * colours. The fixture supplies a plain red picture and a camera with a blue background, so 0000FF
 * means that nothing was painted at that point. Tests spawn objects, call Graphics::Capture and
 * read pixels from the bitmap. Sketch lets a test call the Painter directly for clips and masks.
 */
#include "engine/camera/Camera.h"
#include "engine/render/Atlas.h"
#include "engine/render/GlobalLight.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Paints into the overlay with a function.
class Sketch final : public Drawable {
public:
    // A plain function pointer takes lambdas that capture nothing, so a sketch cannot hold on to
    // the variables of its test.
    explicit Sketch(void (*paint)(Painter&)) : _paint(paint) {}

    DrawSpace Space() const override { return DrawSpace::Overlay; }
    void Draw(Painter& painter) override { _paint(painter); }

private:
    void (*_paint)(Painter&);
};

/// Draws through a real OpenGL context and reads the result.
class PixelsTest : public EngineTest {
protected:
    PixelsTest() {
        Graphics::Initialize();
        AddContent("art/Red.svg", R"(<svg width="50" height="50"><rect width="50" height="50" fill="#f00"/></svg>)");
        Spawn(R"({"Position": [0, 0, -10], "Camera": {"Background": "#0000ff"}})");
    }

    // Runs before the members are destroyed, so the window and its context still exist while
    // graphics resources are released.
    ~PixelsTest() override { Graphics::Shutdown(); }

    /// At a point counted from the bottom left.
    static std::string ColorAt(const Bitmap& picture, int x, int y) {
        // Bitmap rows are stored from the top, so y is turned over: in a picture 960 high, y = 0
        // reads row 959.
        const uint8_t* pixel = picture.At(x, picture.Height - 1 - y);
        return Color::FromBytes(pixel[0], pixel[1], pixel[2]).ToHexRgb();
    }

    static std::string Center() { return ColorAt(Graphics::Capture(), 270, 480); }

private:
    // Opened by its initializer, before the constructor body calls Graphics::Initialize, which
    // needs the context to exist.
    std::unique_ptr<Window> _window = Window::OpenOffscreen();
};

TEST_F(PixelsTest, MaterialPropertiesAct) {
    // Expected values follow from red over blue. Additive adds the two to FF00FF, adding green to
    // red gives FFFF00, and a tint with no alpha lets the blue through. Full greyscale gives 4C,
    // which is 76, or 0.299 of 255, the usual weight of red in brightness.
    const std::pair<std::string, std::string> cases[] = {
        {R"({})", "FF0000"},
        {R"({"Additive": true})", "FF00FF"},
        {R"({"Properties": {"_Color": "#ffffff00"}})", "0000FF"},
        {R"({"Properties": {"_BlinkColor": "#ffffff"}})", "FFFFFF"},
        {R"({"Properties": {"_AddColor": "#00ff00"}})", "FFFF00"},
        {R"({"Properties": {"_BlendColor": "#00ff00"}})", "00FF00"},
        {R"({"Properties": {"_Grayscale": 1}})", "4C4C4C"},
        {R"({"Properties": {"_Freeze": 1}})", "666375"},
        {R"({"Properties": {"_DissolveAmount": 1}})", "0000FF"},
        {R"("Materials/Ring")", "0000FF"},
    };
    for (const auto& [material, expected] : cases) {
        const Handle<SceneObject> sprite =
            Spawn(R"({"SpriteRenderer": {"Sprite": "Red", "Material": )" + material + "}}");
        EXPECT_EQ(Center(), expected) << material;
        // Removed at once, or the next case would be drawn together with this sprite.
        DestroyImmediate(sprite);
    }
}

TEST_F(PixelsTest, TheGlobalLightSparesUnlitMaterials) {
    const Handle<SpriteRenderer> sprite = Spawn(R"({"SpriteRenderer": "Red"})")->GetComponent<SpriteRenderer>();
    Spawn(R"({"GlobalLight": {"Intensity": 0.2}})");
    // A fifth of 255 is 51, or 33 in hex.
    EXPECT_EQ(Center(), "330000");

    sprite->SharedMaterial = Assets::Require<Material>("Materials/Unlit");
    EXPECT_EQ(Center(), "FF0000");
}

TEST_F(PixelsTest, PicturesSurviveTheGrowthOfTheAtlasAndDoNotBleed) {
    // Size 30 fills the view with tiles, and the small offset keeps their seams off whole pixels,
    // where sampling past a picture's edge would show.
    Spawn(R"({"Position": [0.013, 0.007], "SpriteRenderer": {"Sprite": "Red", "DrawMode": "Tiled", "Size": 30}})");
    // Draws the picture once while the atlas is still small, so the later capture shows whether it
    // survives the growth.
    Graphics::Capture();
    Atlas::Add(Bitmap::Blank(Atlas::LargestPicture, Atlas::LargestPicture));
    ASSERT_EQ(Atlas::PageCount(), 2);

    const Bitmap picture = Graphics::Capture();

    // The diagonal crosses seams in both directions. The picture is higher than wide, so its width
    // is a valid limit for both coordinates.
    for (int along = 0; along < picture.Width; ++along) {
        ASSERT_EQ(ColorAt(picture, along, along), "FF0000") << along;
    }
}

TEST_F(PixelsTest, ClipsAndMasksNestAndEnd) {
    SceneObject::Create("Sketch")->AddComponent<Sketch>([](Painter& painter) {
        // A quad drawn between BeginMask and EndMask is not seen itself: it limits what is drawn
        // afterwards, until the matching PopMask.
        const auto mask = [&](const Rect& rect) {
            painter.BeginMask();
            painter.DrawQuad(rect, Atlas::White(), Color::White);
            painter.EndMask();
        };
        // Limits x to 10 to 100, and the masks narrow that to 40 and then 30. They are taken off
        // in reverse order, with a quad 200 wide drawn after each step.
        painter.PushClip({10, 0, 90, 100});
        mask({0, 0, 40, 100});
        mask({0, 0, 30, 100});
        painter.DrawQuad({0, 0, 200, 10}, Atlas::White(), Color::Red);
        painter.PopMask();
        painter.DrawQuad({0, 10, 200, 10}, Atlas::White(), Color::Red);
        painter.PopMask();
        painter.DrawQuad({0, 20, 200, 10}, Atlas::White(), Color::Red);
        painter.PopClip();
        painter.DrawQuad({0, 30, 200, 10}, Atlas::White(), Color::Red);
    });

    const Bitmap picture = Graphics::Capture();

    // One span of x for each row of 10 pixels: both masks, one mask, the clip alone, no limit, and
    // a last row where nothing is drawn.
    const std::pair<int, int> paintedSpans[] = {{10, 30}, {10, 40}, {10, 100}, {0, 200}, {0, 0}};
    for (int row = 0; row < 5; ++row) {
        // Samples sit in the middle of steps of 10, so none falls on an edge, where rounding could
        // decide the colour.
        for (int x = 5; x < 250; x += 10) {
            const bool isPainted = x > paintedSpans[row].first && x < paintedSpans[row].second;
            EXPECT_EQ(ColorAt(picture, x, row * 10 + 5), isPainted ? "FF0000" : "0000FF") << x << ", row " << row;
        }
    }
}

}
}
