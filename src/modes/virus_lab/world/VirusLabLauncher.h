#pragma once

#include "battle/runtime/core/BattleLauncher.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class SceneObject;
class VirtualCamera;
}

namespace game {

class BattleCamera;
class HeroInputController;
class VirusLabCamera;
class VirusLabInput;

/// The one launcher of the virus-lab scene: it makes the world controller when the scene is created, builds the world
/// when the scene starts, drives its logic every frame and its physics every fixed step, and disposes it with the
/// scene.
class VirusLabLauncher final : public BehaviourWithPlayerProfile, public IBattleLauncherEvents {
public:
    Handle<game::BattleCamera> BattleCamera;
    Handle<VirusLabCamera> Camera;
    Handle<HeroInputController> HeroInput;  ///< The on-screen stick; may be none.
    Handle<VirusLabInput> Input;            ///< Taps and drags; may be none.
    Handle<engine::VirtualCamera> DoorCamera;
    Handle<engine::SceneObject> InputBlocker;  ///< Shown while input is blocked; may be none.
    bool DrawNavigationGizmo = false;          ///< An editor's aid; the game draws nothing for it.

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void EachFixedStep() override;
    void WhenDestroyed() override;
};

}
