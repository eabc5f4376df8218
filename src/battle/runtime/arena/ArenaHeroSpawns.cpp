/*
 * Turns spawn transforms placed in the scene into 2D points for the heroes. For a lone hero with
 * NullIfOneHero set the result is empty without an error; too few spawns log one.
 */
#include "battle/runtime/arena/ArenaHeroSpawns.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(ArenaHeroSpawns, Component) {
    FIELD(NullIfOneHero);
    FIELD(Spawns);
    type.Shorthand("Spawns");
}

std::vector<Vector2> ArenaHeroSpawns::GetSpawns(int count) const {
    std::vector<Vector2> points;
    if (count == 1 && NullIfOneHero) {
        return points;
    }
    for (const Handle<Transform>& spawn : Spawns) {
        points.push_back(spawn->Position2D());
    }
    if (std::ssize(points) < count) {
        Log::Error("ArenaHeroSpawns need more spawns.");
    }
    // Not cut to count: three spawns for two heroes give three points.
    return points;
}

}
