/*
 * Describes clips and their events, fills in a missing length and maps playing time onto the clip.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/reflect/Describe.h"

#include <cmath>

namespace engine {

DESCRIBE(AnimationEvent) {
    FIELD(Time);
    FIELD(Method);
    FIELD(Argument);
    // Lets an event be written as an array: [0.5, "Play"] becomes an object with Time 0.5, Method
    // "Play" and an empty argument.
    type.Shorthand([](const Json& value) {
        if (!value.IsArray() || value.Size() < 2) {
            return Json();
        }
        const Json argument = value.Size() > 2 ? value.At(2) : Json();
        return Json::MakeObject({{"Time", value.At(0)}, {"Method", value.At(1)}, {"Argument", argument}});
    });
}

DESCRIBE(AnimationClip, Asset) {
    FIELD(Length);
    FIELD(Loop);
    FIELD(Ease);
    FIELD(Tracks);
    FIELD(Events);
}

float AnimationClip::Wrap(double time) const {
    // Rounding down also wraps negative times: with a Length of 2, 5 becomes 1 and -0.5 becomes
    // 1.5. The sum is done in double to keep long playing times precise.
    return static_cast<float>(Loop ? time - std::floor(time / Length) * Length : std::clamp<double>(time, 0.0, Length));
}

void AnimationClip::CheckContent() const {
    if (!std::ranges::is_sorted(Events, {}, &AnimationEvent::Time)) {
        Throw("The events of a clip must be in order of time");
    }
    constexpr float ShortestLoop = 0.001f;
    if (Loop && Length < ShortestLoop) {
        Throw("A looping clip must last a millisecond or more");
    }
}

void AnimationClip::AfterRead() {
    if (Length > 0.0f) {
        return;
    }
    Length = Events.empty() ? 0.0f : Events.back().Time;
    for (const auto& [name, track] : Tracks) {
        Length = std::max(Length, track.EndTime());
    }
    if (Length <= 0.0f) {
        // Tracks with spread keys report an end time of 0 yet divide by the length, so it must not
        // stay zero.
        Length = 1.0f;
    }
}

}
