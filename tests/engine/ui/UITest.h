/*
 * Gives UI tests a fixed screen, nodes spawned under a canvas, and a mouse that acts in screen
 * pixels. Each input helper runs frames after its event, so the UI has reacted before the next
 * event or measurement. Nodes are found by name across the loaded scenes, so a test should keep
 * its names unique.
 */
#pragma once

#include "engine/input/InputFeed.h"
#include "engine/input/Pointer.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/CanvasSpace.h"
#include "support/EngineTest.h"

namespace engine {

/// A test on a screen of the design size, where a canvas unit is a pixel.
class UITest : public EngineTest {
protected:
    UITest() { Screen::SetWindowSize(1080, 1920); }

    /// An overlay canvas with these nodes, laid out.
    static Handle<SceneObject> Show(const std::string& nodes) {
        const Handle<SceneObject> canvas = Spawn(R"({ "Rect": "Fill", "Canvas": {}, "Children": [)" + nodes + "] }");
        RunFrames();
        return canvas;
    }

    // The result is dereferenced unchecked, so the name must belong to a node that exists.
    static SceneObject& Node(std::string_view name) { return *Scenes::FindObject(name); }
    static Rect RectOf(std::string_view name) { return CanvasSpace::ScreenRect(Node(name)).value(); }

    static void ExpectRect(std::string_view name, const Rect& expected) {
        const Rect actual = RectOf(name);
        // Adds the distances of two opposite corners, so a shift of 0.3 counts twice, as 0.6, and
        // fails.
        const float error = (actual.Min() - expected.Min()).Magnitude() + (actual.Max() - expected.Max()).Magnitude();
        EXPECT_LT(error, 0.5f) << name << " is at " << actual.X << ", " << actual.Y << " and " << actual.Width << " x "
                               << actual.Height;
    }

    static void Press(Vector2 point) {
        InputFeed::MouseDown(point);
        RunFrames();
    }

    static void Move(Vector2 point) {
        InputFeed::MouseMove(point);
        RunFrames();
    }

    static void Release(Vector2 point) {
        // Moving first lets a drag see its last point before the button goes up. At an unchanged
        // point no frames are added, which would count as rest and slow a fling.
        if (point != Pointer::Position()) {
            Move(point);
        }
        InputFeed::MouseUp(point);
        RunFrames();
    }

    static void Tap(Vector2 point) {
        Press(point);
        Release(point);
    }
};

}
