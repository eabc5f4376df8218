#pragma once

#include "engine/scene/Component.h"

namespace game {

class IdleMinerArena;

/// A point in the idle-miner scene that can track the middle of the ores the workers can reach, and that keeps the
/// camera's row in the arena's saved record.
class IdleMinerCameraTarget final : public Component {
public:
    Handle<IdleMinerArena> Arena;
    float GridCenterX = 0.0f;

    void Initialize(Handle<IdleMinerArena> arena);
    void InitializeStartPosition();
    void UpdatePosition(bool immediate);
    /// The mean row of the reachable objects, else the depth reached.
    float CalculateActiveZoneCenter() const;

private:
    void WhenDestroyed() override;
};

}
