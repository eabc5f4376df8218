/*
 * Checks when a frame counts as the one that the window already shows. Each row builds a fresh
 * Shot, shapes it with Drawn, has StillFrame remember it, applies Next and asks again. A change in
 * the draw list, the origin or the shader count must be answered with no, and so must a picture
 * that moves with the clock although its data stays equal.
 */
#include "engine/render/StillFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

/// Two quads in one pass.
DrawList TwoQuads() {
    DrawList frame;
    for (int quad = 0; quad < 2; ++quad) {
        for (int corner = 0; corner < 4; ++corner) {
            // Corner 3 of quad 1 gets x = 1 + 3 % 2 = 2 and y = 3 / 2.0 = 1.5; dividing by a float
            // keeps the half.
            frame.Vertices.push_back({.Position = {static_cast<float>(quad + corner % 2), corner / 2.0f, 0.0f}});
        }
    }
    // Two triangles for each quad. The second quad's indices are the first's plus 4, and the total
    // must match the batch's IndexCount of 12.
    frame.Indices = {0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7};
    frame.Batches.push_back({.IndexCount = 12});
    frame.Passes.push_back({.TargetSize = {540, 960}, .BatchCount = 1});
    return frame;
}

/// The frame, where it stands in the window, and the changes of the values that all shaders read.
struct Shot {
    DrawList Frame = TwoQuads();
    Vector2Int Origin;
    int ShaderChanges = 7;
};

struct Case {
    const char* Name;
    std::function<void(Shot&)> Drawn;  ///< Makes the frame that the window shows.
    std::function<void(Shot&)> Next;   ///< Makes the next one from it.
    bool IsShown;
};

void Unchanged(Shot&) {}

TEST(StillFrameTest, OnlyTheSamePictureInTheSamePlaceIsShownAlready) {
    const Case cases[] = {
        {"nothing", Unchanged, Unchanged, true},
        {"a vertex moved", Unchanged, [](Shot& shot) { shot.Frame.Vertices[5].Position.X += 0.01f; }, false},
        {"a colour", Unchanged, [](Shot& shot) { shot.Frame.Vertices[0].Color = 0xFF0000FF; }, false},
        {"a blink", Unchanged, [](Shot& shot) { shot.Frame.Vertices[0].Style.Effects.Blink = 1; }, false},
        {"a clip", Unchanged, [](Shot& shot) { shot.Frame.Batches[0].Clip.Width = 10; }, false},
        {"a uniform", Unchanged, [](Shot& shot) { shot.Frame.Batches[0].Uniforms.push_back({"_Fill", {0.5f}}); },
         false},
        {"the camera", Unchanged, [](Shot& shot) { shot.Frame.Passes[0].View.M[12] = 1.0f; }, false},
        {"the light", Unchanged, [](Shot& shot) { shot.Frame.Passes[0].Light = {0.5f, 0.5f, 0.5f, 1.0f}; }, false},
        {"the place in the window", Unchanged, [](Shot& shot) { shot.Origin.X = 4; }, false},
        {"a value that every shader reads", Unchanged, [](Shot& shot) { ++shot.ShaderChanges; }, false},
        {"a dissolve that is held",
         [](Shot& shot) {
             // This row and the flames both set HasEffects, so the effect alone decides: a
             // dissolve is drawn from its stored amount, burning also from the time.
             shot.Frame.Batches[0].HasEffects = true;
             shot.Frame.Vertices[3].Style.Effects.Dissolve = 128;
         },
         Unchanged, true},
        {"flames, which flicker by the clock",
         [](Shot& shot) {
             shot.Frame.Batches[0].HasEffects = true;
             shot.Frame.Vertices[3].Style.Effects.Burning = 200;
         },
         Unchanged, false},
        {"a shader of its own, which may read the clock", [](Shot& shot) { shot.Frame.Batches[0].Shader = "Ring"; },
         Unchanged, false},
    };
    for (const Case& row : cases) {
        Shot shot;
        row.Drawn(shot);
        StillFrame shown;
        EXPECT_FALSE(shown.IsShown(shot.Frame, shot.Origin, shot.ShaderChanges)) << "nothing before the first frame";
        shown.Remember(shot.Frame, shot.Origin, shot.ShaderChanges);

        row.Next(shot);
        EXPECT_EQ(shown.IsShown(shot.Frame, shot.Origin, shot.ShaderChanges), row.IsShown) << row.Name;
        // Once forgotten, even a frame that did not change has to be drawn again.
        shown.Forget();
        EXPECT_FALSE(shown.IsShown(shot.Frame, shot.Origin, shot.ShaderChanges)) << row.Name << ", once forgotten";
    }
}

}
}
