#include "presentation/widgets/GamepadWindow.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(GamepadWindow, Component) {}

static std::vector<Handle<GamepadWindow>> Windows;

ON_RESET {
    Windows.clear();
}

const std::vector<Handle<GamepadWindow>>& GamepadWindow::Active() {
    return Windows;
}

void GamepadWindow::WhenEnabled() {
    Windows.push_back(this);
}

void GamepadWindow::WhenDisabled() {
    std::erase(Windows, this);
}

}
