#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace game {

class ArenaFeaturesListUI;
class ButtonSwitch;

/// The pause screen. While it is enabled the game stands still, so other panels carry a bare one to hold the pause:
/// every reference is optional.
class BattlePauseUI final : public Component {
public:
    Handle<ButtonSwitch> SoundButtonSwitch;
    Handle<ButtonSwitch> MusicButtonSwitch;
    Handle<SceneObject> ExitPanel;
    Handle<ArenaFeaturesListUI> ArenaFeaturesList;
    Event<> OnClose;

    /// Raises OnClose and destroys the screen.
    void Close();
    /// Asks whether to leave the battle.
    void OnHome();
    /// Leaves it.
    void OpenMainMenu();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void ToggleSound();
    void ToggleMusic();
};

}
