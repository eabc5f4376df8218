#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class GoalConfig;
class IModifySceneObject;
class SpawnProcessConfig;
class UnitConfig;

/// The design of one wave.
class ArenaWaveConfig final : public virtual Object {
public:
    Handle<SceneObject> ShowBeforeWave;               ///< Optional: the wave waits until its instance is gone.
    Ref<IModifySceneObject> ShowBeforeWaveModifier;   ///< Optional.
    bool DisableAlternativeEnemiesBehaviour = false;  ///< The last few enemies keep their usual behaviour.
    bool DisablePushSpawn = false;                    ///< Nothing spawns early when few enemies are left.
    float WaveDuration = 30.0f;                       ///< Seconds, for a wave without goals or in an extra arena.
    std::vector<Ref<GoalConfig>> Goals;
    float HPScale = 1.0f;
    float DamageScale = 1.0f;
    int ExpectedSpentCoin = 0;  ///< For the meta-game's dynamic power.
    std::vector<Ref<SpawnProcessConfig>> SpawnProcesses;
    bool CheatAutoCollectDrop = true;

    bool NoGoals() const { return Goals.empty(); }
    /// Adds how many units of each kind it spawns.
    void SumUnits(OrderedMap<Ref<UnitConfig>, int>& units) const;
    /// Adds how many units of each kind its processes can have alive at once.
    void SumMostAlive(OrderedMap<Ref<UnitConfig>, int>& units) const;

    void CheckContent() const;
};

}
