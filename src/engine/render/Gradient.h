#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/Json.h"

#include <vector>

namespace engine {

/// Colours over 0..1. Content gives a list of evenly spaced colours, or of [time, colour] pairs.
struct Gradient {
    struct Key {
        float Time = 0.0f;
        engine::Color Color;
    };

    std::vector<Key> Keys;  ///< In order of time.

    /// White without keys. Outside its keys it holds the end colours.
    Color Evaluate(float time) const;

    void ReadJson(const Json& json);
    Json WriteJson() const;
};

}
