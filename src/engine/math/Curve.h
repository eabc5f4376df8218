#pragma once

#include <vector>

namespace engine {

/// A function of time drawn through keys with cubic segments. Outside its keys it holds the end values.
struct Curve {
    /// Tangents are slopes; an infinite one makes its segment a step.
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
        float InTangent = 0.0f;
        float OutTangent = 0.0f;

        bool operator==(const Key&) const = default;
    };

    std::vector<Key> Keys;  ///< In order of time.

    static Curve Constant(float startTime, float endTime, float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    bool operator==(const Curve&) const = default;
    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// The time of the last key, or 0.
    float EndTime() const;
    /// Inserts in order of time and returns the index; -1 when that time already has a key.
    int AddKey(Key key);
};

}
