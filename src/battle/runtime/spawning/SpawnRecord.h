#pragma once

#include "battle/runtime/spawning/SpawnContext.h"
#include "core/interfaces/IUpdatable.h"
#include "core/pools/PooledMemory.h"

namespace game {

/// Kept among the components of an enemy with a behaviour tree, so that its tasks can scale as its spawn asked. Each
/// spawn makes one, in the memory of one that a former spawn let go.
class SpawnRecord final : public IUpdatable, public PooledMemory<SpawnRecord> {
public:
    Ref<SpawnContext> Context;

    explicit SpawnRecord(Ref<SpawnContext> context) : Context(std::move(context)) {}

    void Update(float deltaTime) override {}
};

}
