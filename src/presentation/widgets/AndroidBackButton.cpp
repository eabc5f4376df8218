#include "presentation/widgets/AndroidBackButton.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/InputHelper.h"
#include "engine/input/Gamepad.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace game {

DESCRIBE(AndroidBackButton, Component) {}

static std::vector<BackAction> BackActions;
Callback AndroidBackButton::DefaultBackButtonAction;

ON_RESET {
    BackActions.clear();
    AndroidBackButton::DefaultBackButtonAction = {};
}

void AndroidBackButton::Register(BackAction action) {
    BackActions.push_back(std::move(action));
}

void AndroidBackButton::Unregister(const BackAction& action) {
    CollectionExtensions::RemoveFirst(BackActions, action);
}

void AndroidBackButton::EachFrame() {
    if (!WasBackPressed()) {
        return;
    }
    std::erase_if(BackActions, [](const BackAction& action) { return !action.IsAlive(); });
    // Both are run from a copy, as a handler may remove or replace itself.
    if (!BackActions.empty()) {
        BackAction(BackActions.back()).Run();
    } else if (const Callback fallback = DefaultBackButtonAction) {
        fallback();
    }
}

bool AndroidBackButton::WasBackPressed() {
    if (Gamepad::WasReleased(GamepadButton::East)) {
        _lastGamepadBackTime = Time::UnscaledNow();
        return true;
    }
    return InputHelper::KeyReleased(Key::Escape) && Time::UnscaledNow() - _lastGamepadBackTime > GamepadBackEchoWindow;
}

}
