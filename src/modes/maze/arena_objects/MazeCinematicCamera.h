#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Object.h"

namespace game {

/// How a cinematic over an arena object, a door's or a titan's, takes the camera from the player and gives it back:
/// the owner holds the hero's interaction lock and the camera lock throughout, and the camera scrolls in between.
namespace MazeCinematicCamera {

/// The point in the ground's plane.
Vector3 InPlane(Vector3 point);
/// Takes the hero's interaction lock and the camera lock for the owner, turns the camera to scrolling where it
/// stands, and gives that point in the plane: the start of the pan.
Vector3 Take(const Object& owner);
/// Releases the camera lock, switches the camera back to following the hero and releases the hero's lock.
void Release(const Object& owner);

}

}
