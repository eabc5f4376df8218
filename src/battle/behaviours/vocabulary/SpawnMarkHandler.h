#pragma once

#include "core/pools/PooledMemory.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class Transform;
}

namespace game {

class UnitConfig;

/// One pending spawn behind a warning mark. It raises one of its two events, once.
class SpawnMarkHandler final : public virtual Object, public PooledMemory<SpawnMarkHandler> {
public:
    Handle<Transform> Mark;  ///< None for a spawn without a visible mark.
    float SpawnTime = 0.0f;  ///< Seconds of battle time from the start to the spawn.
    Event<> OnSpawn;
    Event<> OnCancel;
    Ref<game::UnitConfig> UnitConfig;  ///< What will spawn. May be none.

    explicit SpawnMarkHandler(Handle<Transform> mark = {}) : Mark(mark) {}

    bool Completed() const { return _completed; }
    void Update(float time);
    /// Spawns now. It counts as completed only after OnSpawn, whose subscribers may still cancel it.
    void Complete();
    void Cancel();

private:
    bool _completed = false;
    float _elapsedTime = 0.0f;
};

}
