#pragma once

#include "engine/math/Rect.h"

namespace engine {

class Json;

/// Distances from the four edges of a rectangle. In content: one number, [horizontal, vertical], or
/// [left, top, right, bottom].
struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    /// Left plus right, and top plus bottom.
    Vector2 Total() const { return {Left + Right, Top + Bottom}; }
    Rect Inside(const Rect& rect) const;

    void ReadJson(const Json& json);
    Json WriteJson() const;
};

}
