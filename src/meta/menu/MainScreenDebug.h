#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The small button of the main screen that opens the debug menu of development builds.
class MainScreenDebug final : public Component {
public:
    Handle<SceneObject> DebugMenu;

    void OpenDebugMenu();
};

/// The debug menu: moves the player along the campaign, so that every map can be seen.
class MainMenuDebugActions final : public Component {
public:
    void NextLevel();
    void PreviousLevel();

private:
    static void GoToLevel(int level);
};

}
