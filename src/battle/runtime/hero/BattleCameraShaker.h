#pragma once

#include "engine/object/Handle.h"

namespace game {

class BattleCamera;

/// Shakes the battle's camera, for as long as the battle's routines run.
namespace BattleCameraShaker {

void Register(Handle<BattleCamera> camera);
/// Replaces the running shake. The amount is the radius of the jitter, in world units.
void Shake(float duration, float amount);

}

}
