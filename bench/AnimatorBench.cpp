/*
 * Times whole engine frames of a scene filled with instances of one animated template, parsed from
 * JSON, to show how the cost grows from 500 to 2000 figures.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

constexpr std::string_view Walker = R"({
    "Animator": { "UpdateMode": "FixedStep", "Controller": { "States": { "Walk": { "Clip": {
        "Length": 0.6, "Loop": true, "Ease": "InOutSine", "Tracks": {
            "Body:Offset.Y": [0, 0.06, 0, 0.06, 0], "Head:Turn": [-4, 4, -4], "Arm:Turn": [8, -8, 8],
            "LeftLeg:Turn": [-20, 20, -20], "RightLeg:Turn": [20, -20, 20] } } } } } },
    "Children": [{ "Name": "Body", "Children": [{ "Name": "Head" }, { "Name": "Arm" }] },
                 { "Name": "LeftLeg" }, { "Name": "RightLeg" }] })";

/// One frame of a crowd of figures with five moving parts each.
void AnimationAlone(benchmark::State& state) {
    const Handle<SceneObject> walker = Templates::Parse(Walker);
    for (int index = 0; index < state.range(); ++index) {
        Instantiate(walker);
    }
    for (auto _ : state) {
        // Each frame lasts exactly one fixed step, matching the animator's FixedStep update mode.
        Loop::Frame(Time::FixedStep);
    }
    // Both sizes run in one process, so the loop is restarted to keep this crowd out of the next
    // run.
    Loop::Restart();
}

BENCHMARK(AnimationAlone)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}
}
