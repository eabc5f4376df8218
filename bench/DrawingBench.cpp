/*
 * Times Graphics::BuildFrame over a crowd whose units jitter and blink, so that the draw list has
 * fresh positions and colours to work with. BuildScene fills the scene once. Each iteration then
 * runs Loop::Frame with the clock paused, which moves the Wanderers, and resumes the clock for the
 * build of the list. The counters keep the values of the last frame.
 */
#include "engine/assets/Content.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Templates.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

/// Stands for what a battle does to a unit's view: it walks on the fixed step and blinks now and then.
class Wanderer final : public Component {
protected:
    // Gathered once, so that the steps need no search of the hierarchy; a renderer added later
    // would not blink.
    void WhenCreated() override { _parts = GetComponentsInChildren<SpriteRenderer>(); }

private:
    void EachFixedStep() override {
        static const ShaderProperty blink("_BlinkColor");
        // The offset is taken from _home and not from the current position, so the jitter does not
        // add up and the crowd stays spread as it was built.
        GetTransform().SetPosition2D(_home + Random::InsideUnitCircle() * 0.1f);
        if (Random::Value() < 0.1f) {
            for (const Handle<SpriteRenderer>& part : _parts) {
                part->OwnMaterial().SetColor(blink, Color::White.WithAlpha(Random::Value()));
            }
        }
    }

    Vector2 _home{Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f)};
    std::vector<Handle<SpriteRenderer>> _parts;
};

void BuildScene(int units) {
    const std::string root(BuildInfo::SourceRoot());
    Content::SetFolders({root + "/content", root + "/tests/content"});
    Instantiate(Templates::Parse(R"({"Position": [0, 0, -10], "Camera": {}})"));
    Instantiate(Templates::Require("Gallery/Drawing/Ground"));
    Instantiate(Templates::Parse(R"({"Canvas": {}, "Children": [{"Name": "Wave", "Label": {"Text": "Wave 3/5"}}]})"));
    // Parsed once and instantiated many times below, so the parsing is not repeated for each
    // number.
    const Handle<SceneObject> number = Templates::Parse(
        R"({"Canvas": {"Mode": "World", "SortingLayer": "Overhead"}, "Scale": 0.01, "Rect": {"Size": [200, 80]},
            "Label": {"Text": "1284"}})");
    for (int index = 0; index < units; ++index) {
        Instantiate(Templates::Require("Gallery/Drawing/Zombie"))->AddComponent<Wanderer>();
        // One number for every ten units, starting with index 0: 500 units get 50 numbers, 2000
        // get 200.
        if (index % 10 == 0) {
            Instantiate(number)->AddComponent<Wanderer>();
        }
    }
}

/// Sorting, culling and batching a crowd that is all on the screen, without the driver.
void DrawingAlone(benchmark::State& state) {
    BuildScene(static_cast<int>(state.range(0)));
    for (auto step : state) {
        state.PauseTiming();
        Loop::Frame(1.0 / 60.0);
        state.ResumeTiming();
        const DrawList& frame = Graphics::BuildFrame();
        state.counters["draw_calls"] = frame.DrawCalls();
        state.counters["quads"] = static_cast<double>(frame.Vertices.size() / 4);
    }
    // The function is entered anew for each crowd size and builds its scene again, so the loop is
    // restarted before it returns.
    Loop::Restart();
}

BENCHMARK(DrawingAlone)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}
}
