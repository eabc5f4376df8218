/*
 * Builds curves from keys and samples them. The factories insert through AddKey, which keeps Keys
 * sorted with no time twice. Evaluate relies on that order to find the two keys around a time,
 * then hands them to Interpolate.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A cubic Hermite segment: a smooth step between the values plus a bend from the two slopes.
// Evaluate passes keys with from.Time <= time < to.Time, so duration is above zero.
float Interpolate(const Curve::Key& from, const Curve::Key& to, float time) {
    // Tested before the arithmetic: at t = 0 an infinite slope would be multiplied by 0 and give
    // NaN.
    if (std::isinf(from.OutTangent) || std::isinf(to.InTangent)) {
        return from.Value;
    }
    const float duration = to.Time - from.Time;
    const float t = (time - from.Time) / duration;
    const float rest = 1.0f - t;
    const float bend = duration * t * rest * (from.OutTangent * rest - to.InTangent * t);
    return from.Value + (to.Value - from.Value) * t * t * (3.0f - 2.0f * t) + bend;
}

}

Curve Curve::Constant(float startTime, float endTime, float value) {
    return Linear(startTime, value, endTime, value);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // When the times are equal, the second AddKey is refused and one key with startValue remains.
    const float slope = startTime == endTime ? 0.0f : (endValue - startValue) / (endTime - startTime);
    Curve curve;
    curve.AddKey({startTime, startValue, slope, slope});
    curve.AddKey({endTime, endValue, slope, slope});
    return curve;
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    Curve curve;
    curve.AddKey({startTime, startValue});
    curve.AddKey({endTime, endValue});
    return curve;
}

float Curve::Evaluate(float time) const {
    if (Keys.empty()) {
        return 0.0f;
    }
    // Strictly later, so a time exactly on a key begins the next segment, and a step already shows
    // its new value there.
    const auto next = std::find_if(Keys.begin(), Keys.end(), [time](const Key& key) { return key.Time > time; });
    if (next == Keys.begin()) {
        return next->Value;
    }
    return next == Keys.end() ? Keys.back().Value : Interpolate(*(next - 1), *next, time);
}

float Curve::EndTime() const {
    return Keys.empty() ? 0.0f : Keys.back().Time;
}

int Curve::AddKey(Key key) {
    auto place = std::find_if(Keys.begin(), Keys.end(), [&](const Key& other) { return other.Time >= key.Time; });
    if (place != Keys.end() && place->Time == key.Time) {
        return -1;
    }
    place = Keys.insert(place, key);
    return static_cast<int>(place - Keys.begin());
}

}
