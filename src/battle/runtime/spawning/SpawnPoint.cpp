/*
 * Registers the spawn points and runs the batches of a BatchSpawnPoint as a routine. Activate only
 * starts it; the routine then waits, asks the condition and calls SpawnOne of the derived class.
 */
#include "battle/runtime/spawning/SpawnPoint.h"

#include "battle/runtime/spawning/Scatter.h"
#include "core/extensions/VectorExtensions.h"
#include "core/interfaces/IStaticCondition.h"
#include "core/routines/Wait.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(SpawnPoint, SpawnTrigger) {}

DESCRIBE(BatchSpawnPoint, SpawnPoint) {
    FIELD(Count);
    FIELD(StartDelay);
    FIELD(SpawnInterval);
    FIELD(SpawnCondition).Optional();
}

bool SpawnPoint::ContainsCell(Vector2Int cell) const {
    return cell == VectorExtensions::ToTilePosition(GetTransform().Position2D());
}

void BatchSpawnPoint::Activate(Vector2 offset, Ref<IPositionScatter> scatter, Callback completion) {
    StartRoutine(SpawnBatches(offset, std::move(scatter), std::move(completion)));
}

Routine BatchSpawnPoint::SpawnBatches(Vector2 offset, Ref<IPositionScatter> scatter, Callback completion) {
    if (StartDelay > 0.0f) {
        co_yield Wait::InFixedUpdate(StartDelay);
    }
    // Read once, after the delay: later batches use this place even if the object has moved.
    const Vector2 position = GetTransform().Position2D();
    int remaining = Count;
    while (remaining > 0 && CanGoOn()) {
        const bool isMet = StaticConditionChecker::IsMetSafe(SpawnCondition);
        if (isMet) {
            --remaining;
            for (int index = 0; index < BatchSize(); ++index) {
                SpawnOne(scatter ? scatter->Scatter(position, offset) : position + offset);
            }
        }
        // With Count 3, StartDelay 1 and SpawnInterval 2, batches come at about 1, 3 and 5
        // seconds, and nothing is waited for after the last. An unmet condition uses up an
        // interval but no batch.
        if (remaining > 0 && SpawnInterval > 0.0f) {
            co_yield Wait::InFixedUpdate(SpawnInterval);
        } else if (!isMet) {
            // Without an interval the loop must still yield here, or an unmet condition would keep
            // it spinning within one step.
            co_yield NextFixedStep;
        }
    }
    // Also reached when CanGoOn ends the run early or Count is 0.
    if (completion) {
        completion();
    }
}

}
