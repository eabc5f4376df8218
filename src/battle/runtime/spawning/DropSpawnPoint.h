#pragma once

#include "battle/runtime/spawning/SpawnPoint.h"

namespace game {

class DropItemConfig;

/// Lays drops on the field.
class DropSpawnPoint final : public BatchSpawnPoint {
public:
    Ref<DropItemConfig> Drop;
    int AtPack = 1;  ///< Drops in a batch; less than 1 counts as 1.

protected:
    int BatchSize() const override;
    void SpawnOne(Vector2 position) override;
};

}
