/*
 * Ties the life of one battle to a component of its scene. The settings are static because they
 * are handed over before the launcher exists; creation makes the battle, the start hands it the
 * settings, and fixed steps then advance it until it is torn down. Without settings the battle
 * exists but is not started.
 */
#include "battle/runtime/core/BattleLauncher.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"

namespace game {

DESCRIBE(BattleLauncher, Component) {
    FIELD(BattleCamera).Optional();
}

// Static settings outlive the scene, so nothing else would drop them on a reset.
ON_RESET {
    BattleLauncher::ResetBattleSettings();
}

void BattleLauncher::SetBattleSettings(Ref<game::ArenaConfig> config) {
    ArenaConfig = std::move(config);
}

void BattleLauncher::ResetBattleSettings() {
    ArenaConfig = {};
}

void BattleLauncher::WhenCreated() {
    Battle = Battle::Create();
    OnBattleCreated();
}

void BattleLauncher::WhenStarted() {
    if (!ArenaConfig) {
        Log::Error("The battle scene was loaded without battle settings");
        return;
    }
    // The battle works on its own copy, which keeps the stored settings available for another
    // start.
    const Ref<game::ArenaConfig> config = ArenaConfig->Clone();
    for (const ArenaInfo& info : config->Infos) {
        Log::Info("Start battle " + info.Landscape + " " + info.Spawn);
    }
    // Tweens have to advance on the same fixed steps as the battle, or the two would drift apart
    // when the frame rate changes.
    Tweens::SetDefaultUpdate(TweenUpdate::Fixed);
    Battle->Start(config, BattleCamera, true, false);
}

void BattleLauncher::EachFixedStep() {
    if (Battle && !Battle::Dirty) {
        Battle->Update(Time::FixedStep);
    }
}

void BattleLauncher::WhenDestroyed() {
    // A launcher that goes late must not take its successor's battle with it.
    if (Battle == Battle::Active) {
        Battle::Dispose();
    }
    Battle = {};
}

}
