#pragma once

#include "battle/runtime/spawning/SpawnTrigger.h"

#include <functional>

namespace game {

class IStaticCondition;

/// A trigger that puts something on the field, at its own position.
class SpawnPoint : public SpawnTrigger {
public:
    virtual bool ContainsCell(Vector2Int cell) const;
    virtual void OnDrawGizmos() {}
};

/// A spawn point that works in batches, spread over time.
class BatchSpawnPoint : public SpawnPoint {
public:
    int Count = 1;            ///< Of batches.
    float StartDelay = 0.0f;  ///< Seconds, as is the next.
    float SpawnInterval = 0.0f;
    Ref<IStaticCondition> SpawnCondition;  ///< Optional: batches are held back while it is not met.

    using SpawnPoint::Activate;
    void Activate(Vector2 offset, Ref<IPositionScatter> scatter, Callback completion) override;

protected:
    /// Asked before each batch; false ends the run.
    virtual bool CanGoOn() const { return true; }
    virtual int BatchSize() const = 0;
    virtual void SpawnOne(Vector2 position) = 0;

private:
    Routine SpawnBatches(Vector2 offset, Ref<IPositionScatter> scatter, Callback completion);
};

}
