/*
 * Registers the stage's fields for reflection and puts its extra templates into a fight's pool.
 */
#include "modes/tower_defence/runtime/TurrholdStage.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(TurrholdStage) {
    FIELD(SpawnConfigName);
    FIELD(HpScale);
    FIELD(DamageScale);
    FIELD(ExpectedSpentCoin);
    FIELD(OnEnemyCreated);
    FIELD(AdditionalPool);
}

void TurrholdStage::FillPool(SceneObjectPool& pool, Handle<Transform> parent) const {
    for (const BattleConfig::PoolConfig::Prealocated& entry : AdditionalPool) {
        // An entry without a template, or with a count of zero or less, is skipped and not
        // registered.
        if (!entry.Template || entry.Count <= 0) {
            continue;
        }
        pool.Register(entry.Template, entry.Count, parent);
    }
}

}
