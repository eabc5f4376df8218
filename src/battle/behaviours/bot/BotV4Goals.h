#pragma once

#include "battle/behaviours/bot/IBotV4Goal.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

/// The table goals of the bot's ladder, and the tests of zones that they share with the other goals.
namespace game::BotV4Goals {

/// Catches up with an ally that walks a path.
Ref<IBotV4Goal> Escort();
/// Walks into a zone that is to be held or reached.
Ref<IBotV4Goal> Objective();
/// Walks to what a mark at the screen's border points at.
Ref<IBotV4Goal> Marker();
/// Walks into a trigger that spawns something, once each.
Ref<IBotV4Goal> Door();
/// Walks to a spawn point with units still to come.
Ref<IBotV4Goal> Spawn();
/// Walks to a timed chest and waits by it.
Ref<IBotV4Goal> Chest();
/// Walks up to a neutral unit that can be shot.
Ref<IBotV4Goal> Destroy();

/// Refills ZoneBuffer with the zones to be held and the marked objects that have a collider.
void CollectZones(BotV4Context& context);
/// Whether the zone's relays would tell of the hero.
bool IsHeroEnterable(const BotV4Context& context, const Transform& zone);

}
