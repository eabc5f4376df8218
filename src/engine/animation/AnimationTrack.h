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

    /// How many numbers the keys give; 1 when each is a single number.
    int Width() const { return _width; }
    /// 0 when the keys are spread over the clip.
    float EndTime() const;
    Sample Evaluate(float time, float clipLength, Ease clipEase) const;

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
