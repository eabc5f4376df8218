#pragma once

#include "engine/math/Color.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class UnitView;

/// What the deaths of all kinds do to the sprites of a view.
namespace DeathLook {

/// The colour of a boss's flash, that many seconds into a death of the given length.
Color BossBlink(float elapsed, float deathTime);

/// Dissolve runs from 0, whole, to 1, gone.
void Show(UnitView& view, Color blink, float dissolve);
void Reset(UnitView& view);

}

}
