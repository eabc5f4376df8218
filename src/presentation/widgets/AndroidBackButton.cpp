/*
 * Gives each back press to a single handler. A frame with a press tries the above-all list, then
 * the ordinary list, then DefaultBackButtonAction, and stops at the first that has something to
 * run. These are static, so all instances share them, and a reset empties them.
 */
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
static std::vector<BackAction> AboveAllActions;
Callback AndroidBackButton::DefaultBackButtonAction;

ON_RESET {
    BackActions.clear();
    AboveAllActions.clear();
    AndroidBackButton::DefaultBackButtonAction = {};
}

void AndroidBackButton::Register(BackAction action) {
    BackActions.push_back(std::move(action));
}

void AndroidBackButton::RegisterAboveAll(BackAction action) {
    AboveAllActions.push_back(std::move(action));
}

void AndroidBackButton::Unregister(const BackAction& action) {
    // A match here ends the search, so an action registered in both lists takes two calls to
    // remove.
    const auto aboveAll = std::ranges::find(AboveAllActions, action);
    if (aboveAll != AboveAllActions.end()) {
        AboveAllActions.erase(aboveAll);
        return;
    }
    CollectionExtensions::RemoveFirst(BackActions, action);
}

void AndroidBackButton::EachFrame() {
    if (!WasBackPressed()) {
        return;
    }
    if (RunLatest(AboveAllActions) || RunLatest(BackActions)) {
        return;
    }
    // Run from a copy, as it may replace itself.
    if (const Callback fallback = DefaultBackButtonAction) {
        fallback();
    }
}

/// Run from a copy, as a handler may remove or replace itself.
bool AndroidBackButton::RunLatest(std::vector<BackAction>& actions) {
    // Handlers whose object is gone are dropped first, so that a dead one at the end cannot use up
    // the press.
    std::erase_if(actions, [](const BackAction& action) { return !action.IsAlive(); });
    if (actions.empty()) {
        return false;
    }
    // Running does not remove the handler: it gets the next press too unless it is unregistered.
    BackAction(actions.back()).Run();
    return true;
}

bool AndroidBackButton::WasBackPressed() {
    if (Gamepad::WasReleased(GamepadButton::East)) {
        _lastGamepadBackTime = Time::UnscaledNow();
        return true;
    }
    // After a gamepad release at 10.0 s, an Escape release at 10.2 s is ignored and one at 10.4 s
    // counts. The field starts at the lowest float, so Escape works before any gamepad press.
    return InputHelper::KeyReleased(Key::Escape) && Time::UnscaledNow() - _lastGamepadBackTime > GamepadBackEchoWindow;
}

}
