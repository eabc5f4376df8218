#pragma once

#include "engine/physics/Collider.h"

/// Measures and scales a collider of any kind. A missing one, or a kind without a size, is left alone.
namespace game::Collider2DExtensions {

/// A circle, box or capsule gives its own size, unscaled; a polygon or an edge gives that of its bounds in the world.
Vector2 GetSize(Handle<Collider> collider);
void Scale(Handle<Collider> collider, float ratio);

}
