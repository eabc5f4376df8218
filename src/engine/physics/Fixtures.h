#pragma once

#include "engine/physics/ColliderProxy.h"

namespace engine {

/// Gives a solid collider's Host the Box2D fixtures for its FixtureShapes. Private to this module.
void CreateFixtures(ColliderProxy& proxy);
ColliderProxy& ProxyOf(b2Fixture& fixture);

}
