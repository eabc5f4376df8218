/*
 * Tests points against a collider and remembers, by key, the zones in which the hero has been
 * found.
 */
#include "battle/behaviours/bot/BotV4Zone.h"

#include "engine/physics/Collider.h"

namespace game {

bool BotV4Zone::Contains(Vector2 point) const {
    return Collider && Collider->OverlapPoint(point);
}

bool BotV4ZoneMemory::RefuseIfInside(Handle<Object> key, const IBotV4Area& area, Vector2 heroPosition) {
    if (!area.Contains(heroPosition)) {
        return false;
    }
    Refused.insert(key);
    return true;
}

}
