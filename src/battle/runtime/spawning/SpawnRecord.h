#pragma once

#include "battle/runtime/spawning/SpawnContext.h"
#include "core/interfaces/IUpdatable.h"

namespace game {

/// Kept among the components of an enemy with a behaviour tree, so that its tasks can scale as its spawn asked.
class SpawnRecord final : public IUpdatable {
public:
    Ref<SpawnContext> Context;

    explicit SpawnRecord(Ref<SpawnContext> context) : Context(std::move(context)) {}

    void Update(float deltaTime) override {}
};

}
