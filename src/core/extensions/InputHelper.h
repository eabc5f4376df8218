#pragma once

#include "engine/input/Key.h"

/// What the player did in this frame. A missing device answers false.
namespace game::InputHelper {

bool KeyPressed(engine::Key key);
bool KeyReleased(engine::Key key);
bool PointerPressed();

}
