#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class ArenaSpawnArea;

/// What a point must satisfy for something to spawn there. The default accepts every point.
struct PositionFilter {
    Handle<ArenaSpawnArea> SpawnArea;
    bool AwayFromFriendlyUnits = false;
    bool VisibleInScreen = false;
};

/// A designer's change to the filter of a landscape or a spawn process.
class IPositionFilter : public virtual Object {
public:
    virtual PositionFilter Get(const PositionFilter& filter) = 0;
};

}
