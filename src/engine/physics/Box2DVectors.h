/*
 * Converts vectors between the engine and Box2D component by component, without any scaling.
 */
#pragma once

#include "engine/math/Vector2.h"

#include <box2d/b2_math.h>

namespace engine {

inline b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.X, vector.Y};
}

inline Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

}
