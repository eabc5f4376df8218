#pragma once

#include "engine/math/Vector2.h"

namespace game {

/// Where the lab's hero stands, for the scripts that place and aim things around it.
namespace VirusLabHeroLocator {

/// A lab scene runs and its hero has a body.
bool Exists();
/// Of the hero's body as of the last physics step; the origin without a hero.
Vector2 Position();

}

}
