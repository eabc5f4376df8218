#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"

#include <unordered_set>

namespace engine {
class Collider;
}

namespace game {

/// A part of the floor that the bot may want to stand in.
class IBotV4Area {
public:
    virtual ~IBotV4Area() = default;
    virtual bool Contains(Vector2 point) const = 0;
};

/// The inside of a collider. Without one it contains nothing.
class BotV4Zone final : public IBotV4Area {
public:
    Handle<engine::Collider> Collider;

    explicit BotV4Zone(Handle<engine::Collider> collider = {}) : Collider(collider) {}

    bool Contains(Vector2 point) const override;
};

/// The zones that the hero has stood in already, and need not walk into again.
class BotV4ZoneMemory final : public virtual Object {
public:
    std::unordered_set<Handle<Object>> Refused;

    bool Refuses(Handle<Object> key) const { return Refused.contains(key); }
    /// Whether the hero is inside.
    bool RefuseIfInside(Handle<Object> key, const IBotV4Area& area, Vector2 heroPosition);
    void Forget() { Refused.clear(); }
};

}
