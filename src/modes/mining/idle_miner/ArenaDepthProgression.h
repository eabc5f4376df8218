#pragma once

#include "engine/object/Object.h"
#include "engine/scene/SceneItem.h"

namespace game {

class IdleMinerArena;
class IdleMinerObject;

/// Turns cleared objects into mine depth: the rows dug past the surface, counted in the arena's direction. Depth only
/// grows, in the arena record and, by the difference, in the event's total.
class ArenaDepthProgression final : public Object {
public:
    explicit ArenaDepthProgression(Handle<IdleMinerArena> arena);

    int GetBaselineY() const;
    int GetMaxDepth() const;
    void Dispose();

private:
    void OnObjectCleared(Handle<IdleMinerObject> object);

    Handle<IdleMinerArena> _arena;
};

}
