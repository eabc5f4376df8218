#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The pause screen. While it is enabled the game stands still, so other panels carry a bare one to hold the pause.
class BattlePauseUI final : public Component {
public:
    Handle<SceneObject> ExitPanel;  ///< Optional.
    Event<> OnClose;

    /// Raises OnClose and destroys the screen.
    void Close();
    /// Asks whether to leave the battle.
    void OnHome();
};

}
