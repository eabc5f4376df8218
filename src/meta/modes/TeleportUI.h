#pragma once

#include "meta/menu/RefreshableUI.h"

#include <vector>

namespace engine {
class Slider;
}

namespace game {

class Button;
class SoundFx;
class Text;

/// The teleport screen: the level it opens next, the loaded batteries against the activation's need, loading,
/// activating and starting the open level.
class TeleportUI final : public RefreshableUI {
public:
    Handle<SceneObject> LockedPanel;          ///< Optional.
    Handle<Text> LockedText;                  ///< Optional.
    Handle<Text> LevelNumText;                ///< Optional.
    Handle<engine::Slider> Progress;          ///< Optional.
    Handle<Text> ProgressText;                ///< Optional.
    Handle<SceneObject> ReadyToActivateFx;    ///< Optional.
    Handle<Text> LoadAmountText;              ///< Optional.
    Handle<Text> PowerText;                   ///< Optional.
    Handle<SceneObject> CanLoadNotification;  ///< Optional.
    std::vector<Handle<SceneObject>> ActivatedObjects;
    std::vector<Handle<SceneObject>> NotActivatedObjects;
    Handle<game::Button> ActivateButton;
    Handle<game::Button> LoadButton;
    Handle<game::Button> StartButton;
    Handle<SceneObject> StartNotification;  ///< Optional.
    Handle<SceneObject> TeleportInfoUI;     ///< The info popup template.
    Handle<game::Button> InfoButton;        ///< Optional.
    Handle<SoundFx> ActivateSound;          ///< Optional.

    void Refresh() override;
    void Activate();
    void LoadBatteries();
    void StartLevel();
    void ShowInfo();

private:
    void WhenCreated() override;
};

}
