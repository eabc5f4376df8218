#pragma once

#include "engine/reflect/Json.h"
#include "engine/tween/Ease.h"

#include <array>
#include <optional>

namespace engine {

/// The keys of one animated property.
class AnimationTrack {
public:
    using Numbers = std::array<float, 4>;

    struct Key {
        float Time = 0.0f;
        Numbers Values = {};           ///< A single number fills all four.
        std::optional<Ease> EaseKind;  ///< Of the way to this key, in place of the clip's.
        Json Written;                  ///< For properties that are not numbers.
    };

    /// The value at a moment: interpolated numbers, and the last key passed for what cannot be interpolated.
    struct Sample {
        Numbers Values = {};
        const Key* Passed = nullptr;
    };

    /// Where a moment falls among the keys: between Next - 1 and Next, that share of the way. Next is 0 or the number
    /// of keys when the moment lies before the first key or after the last.
    struct Moment {
        size_t Next = 0;
        float Share = 0.0f;
    };

    /// How many numbers the keys give; 1 when each is a single number.
    int Width() const { return _width; }
    /// 0 when the keys are spread over the clip.
    float EndTime() const;
    Sample Evaluate(float time, float clipLength, Ease clipEase) const {
        return At(Locate(time, clipLength, clipEase));
    }
    Moment Locate(float time, float clipLength, Ease clipEase) const;
    /// The sample at a moment found on this track, or on one that HasTimingOf it.
    Sample At(const Moment& moment) const;
    /// Whether its keys lie at the same times with the same eases, so that a moment found on one holds for the other.
    bool HasTimingOf(const AnimationTrack& other) const;

    void ReadJson(const Json& json);
    Json WriteJson() const { return _written; }

private:
    void AddKey(float time, const Json& value);
    void AddTimedKey(const Json& key);

    std::vector<Key> _keys;
    Json _written;
    int _width = 1;
    bool _spread = false;  ///< The times are shares of the clip's length.
};

}
