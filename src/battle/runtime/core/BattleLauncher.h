#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace game {

class ArenaConfig;
class Battle;
class BattleCamera;

/// Whatever creates a battle in its scene.
class IBattleLauncherEvents : public virtual Object {
public:
    /// Raised as soon as Battle::Active exists.
    Event<> OnBattleCreated;
};

/// Creates, starts, steps and disposes the battle of the battle scene.
class BattleLauncher final : public Component, public IBattleLauncherEvents {
public:
    /// The settings of the next battle. They survive scene loads.
    static inline Ref<game::ArenaConfig> ArenaConfig;

    Handle<game::BattleCamera> BattleCamera;  ///< Optional.
    Handle<game::Battle> Battle;

    static void SetBattleSettings(Ref<game::ArenaConfig> config);
    static void ResetBattleSettings();
    /// The meta-game starts a retry as a new battle, so there is nothing to do here.
    static void RetryBattle() {}

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void EachFixedStep() override;
    void WhenDestroyed() override;
};

}
