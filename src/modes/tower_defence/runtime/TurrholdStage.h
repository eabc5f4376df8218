#pragma once

#include "battle/runtime/core/BattleConfig.h"
#include "engine/object/Object.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class IUnitAction;
class SceneObjectPool;

/// One fight of a tower-defence arena: its waves, how hard its enemies are, and what a player is expected to have
/// spent on towers by then.
class TurrholdStage final : public virtual Object {
public:
    std::string SpawnConfigName;  ///< Under "Spawns/".
    float HpScale = 1.0f;
    float DamageScale = 1.0f;
    int ExpectedSpentCoin = 0;  ///< Event coins, for the power assist.
    std::vector<Ref<IUnitAction>> OnEnemyCreated;
    std::vector<BattleConfig::PoolConfig::Prealocated> AdditionalPool;

    /// Pre-allocates the extra templates in the fight's pool, under the parent.
    void FillPool(SceneObjectPool& pool, Handle<Transform> parent) const;
};

}
