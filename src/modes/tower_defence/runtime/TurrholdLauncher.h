#pragma once

#include "battle/runtime/core/BattleLauncher.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class BattleCamera;
class HeroInputController;

/// The one launcher of the tower-defence scene: it makes the scene's runtime, starts it and drives its logic every
/// frame and its physics every fixed step, and disposes it with the scene.
class TurrholdLauncher final : public BehaviourWithPlayerProfile, public IBattleLauncherEvents {
public:
    Handle<game::BattleCamera> BattleCamera;
    Handle<game::HeroInputController> HeroInput;  ///< May be none.

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFrame() override;
    void EachFixedStep() override;
    void WhenDestroyed() override;
};

}
