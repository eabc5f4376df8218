/*
 * Checks drawing over many frames: moving things must advance evenly, the atlas must stay within a
 * few pages, and a paused level must stop being redrawn. The first test steers a hero by hand in a
 * test battle. The others let the bot play the game's levels through LevelRun, running the loop
 * and drawing in turn. PausedDrawingTest extends the level fixture with a window and a graphics
 * device, since it asks DrawFrame whether anything was drawn.
 */
#include "app/level_run/LevelRun.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hud/BattleUI.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/camera/Camera.h"
#include "engine/render/Atlas.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/window/Window.h"
#include "presentation/localisation/Localization.h"

#include <algorithm>

namespace game {

namespace {

// The parameter is the display's rate in frames a second.
class SmoothDrawingTest : public BattleTest, public testing::WithParamInterface<int> {};

// Drawn at the steps alone, a thing stands still in every sixth frame at 60 Hz, and in two of three at 144 Hz.
TEST_P(SmoothDrawingTest, UnitsAndTheCameraCoverTheSameDistanceInEveryFrame) {
    const float frame = 1.0f / static_cast<float>(GetParam());
    const auto rig = Spawn(R"({"Template": "Battle/Camera"})")->GetComponentInChildren<BattleCamera>();
    StartBattle();
    rig->SetupCamera();
    TheHero().Transform->Teleport({-15, 0});
    TheHero().Move->SetDirection(Vector2::Right);
    const Transform& hero = TheHero().Transform->View->GetTransform();
    // The walker starts 4 units behind the hero and is slower, 2 units a second against 5, so it
    // never reaches him and both keep moving for all three seconds.
    const Transform& walker = SpawnWalker({-19, 0}).Transform->View->GetTransform();
    // Three separate x positions packed into one vector, so that one subtraction gives all three
    // distances. The camera is followed by one fixed point of its viewport.
    const auto drawn = [&] {
        return Vector3(hero.DrawPosition().X, walker.DrawPosition().X, rig->Camera->ViewportToWorldPoint({}).X);
    };
    // Two seconds pass unmeasured, so that all three have reached a steady speed.
    for (int count = 0; count < 2 * GetParam(); ++count) {
        Loop::Frame(frame);
    }

    for (int count = 0; count < GetParam(); ++count) {
        const Vector3 before = drawn();
        Loop::Frame(frame);
        // Distance over frame time gives units a second. At 60 Hz the hero must advance 5 / 60,
        // about 0.083 units, in each frame; a frame in which he stood still would read 0 and fail.
        const Vector3 speeds = (drawn() - before) / frame;
        ASSERT_NEAR(speeds.X, 5.0f, 0.05f) << "the hero";
        ASSERT_NEAR(speeds.Y, 2.0f, 0.05f) << "the walker";
        ASSERT_NEAR(speeds.Z, 5.0f, 0.05f) << "the camera";
    }
}

INSTANTIATE_TEST_SUITE_P(RefreshRates, SmoothDrawingTest, testing::Values(60, 144));

/// The game's own levels, played by the bot.
class LevelDrawingTest : public EngineTest {
protected:
    LevelDrawingTest() { Localization::LoadAtOnce(); }

    ~LevelDrawingTest() override {
        Battle::Exit();
        Battle::Dispose();
    }

    /// The designers' levels and the first segment of generated ones, which brings every generated landscape.
    static int DrawnLevelCount() {
        const LevelRun& run = LevelRun::Install();
        const int presets = static_cast<int>(run.Catalogue->LevelPresets.size());
        // With 10 presets and segments of 5 this gives 15 levels, or fewer if the run itself is
        // shorter.
        return std::min(run.LevelCount(), presets + run.Catalogue->GenerateLevels.LevelsInSegment);
    }

    static void Play(int level) {
        LevelRun& run = LevelRun::Install();
        run.Autoplay = true;
        run.Play(level);
    }

    /// Draws five frames a second.
    static void DrawSeconds(int seconds) {
        for (int count = 0; count < seconds * 5; ++count) {
            RunSeconds(0.2f);
            Graphics::BuildFrame();
        }
    }
};

TEST_F(LevelDrawingTest, TheAtlasStaysSmallOverAllLevelsAndManyResizes) {
    constexpr int MostPages = 7;
    Screen::SetWindowSize(1080, 1920);
    for (int level = 1; level <= DrawnLevelCount(); ++level) {
        Play(level);
        // Read after Play, so that only what happens while this level is drawn counts. One new
        // generation is allowed, a second one fails.
        const int generation = Atlas::Generation();
        DrawSeconds(5);
        EXPECT_LE(Atlas::PageCount(), MostPages) << level;
        EXPECT_LE(Atlas::Generation(), generation + 1) << "emptied again and again in level " << level;
    }
    // Tries 101 heights in steps of 21, with the last level still running. The width is 9/16 of
    // the height, cut to a whole number: 321 gives 180.
    for (int height = 300; height <= 2400; height += 21) {
        Screen::SetWindowSize(height * 9 / 16, height);
        RunFrames();
        Graphics::BuildFrame();
        ASSERT_LE(Atlas::PageCount(), MostPages) << height;
    }
}

}

}

namespace game {

namespace {

/// With a graphics device, in a window of the phone's size, and with the sound switches of the pause screen.
class PausedDrawingTest : public LevelDrawingTest {
protected:
    PausedDrawingTest() {
        Graphics::Initialize();
        Screen::SetWindowSize(540, 960);
        // Kept across loads because this one object has to serve all the levels that the test
        // plays in turn.
        Spawn(R"({"Children": [{"Template": "Audio/Sounds"}, {"Template": "Audio/Music"}]})")->KeepAcrossLoads();
    }

    ~PausedDrawingTest() override { Graphics::Shutdown(); }

private:
    // Opened before the constructor's body runs and closed after the destructor's body, so the
    // window is there both for Graphics::Initialize and for Graphics::Shutdown.
    std::unique_ptr<Window> _window = Window::OpenOffscreen();
};

// Otherwise a paused game would keep the driver drawing the same picture at the display's rate.
TEST_F(PausedDrawingTest, EachLevelUnderThePauseScreenIsDrawnOnceAndThenRests) {
    for (int level = 1; level <= DrawnLevelCount(); ++level) {
        SCOPED_TRACE(level);
        Play(level);
        RunSeconds(8.0f);
        Graphics::DrawFrame();
        // The frame before this only sets a picture to compare with. After more of the fight, the
        // next one must be drawn.
        RunFrames();
        EXPECT_TRUE(Graphics::DrawFrame()) << "a frame of the fight";
        BattleUI::Instance->Pause();
        // Gives the pause screen two seconds to settle. The draw after it is the last one allowed
        // until the picture is forgotten.
        RunSeconds(2.0f);
        EXPECT_TRUE(Graphics::DrawFrame());

        int drawn = 0;
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            drawn += Graphics::DrawFrame() ? 1 : 0;
        }
        EXPECT_EQ(drawn, 0);

        // Nothing in the scene has changed since the thirty idle frames, so only the forgotten
        // picture can bring about the next draw.
        Graphics::ForgetShownFrame();
        EXPECT_TRUE(Graphics::DrawFrame()) << "the window lost its picture";
    }
}

}

}
