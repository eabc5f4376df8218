#pragma once

#include "engine/math/Color.h"

namespace game::ColorExtensions {

/// The alpha is not clamped.
constexpr engine::Color WithAlpha(engine::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}
