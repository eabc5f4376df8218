/*
 * Forwards each question to the engine's keyboard or pointer and keeps no state of its own.
 */
#include "core/extensions/InputHelper.h"

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"

namespace game::InputHelper {

bool KeyPressed(engine::Key key) {
    return engine::Keyboard::WasPressed(key);
}

bool KeyReleased(engine::Key key) {
    return engine::Keyboard::WasReleased(key);
}

bool PointerPressed() {
    return engine::Pointer::WasPressed();
}

}
