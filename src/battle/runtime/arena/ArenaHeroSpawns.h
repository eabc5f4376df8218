#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

/// On a landscape: where the heroes of a battle with bots start, the player's first.
class ArenaHeroSpawns final : public Component {
public:
    bool NullIfOneHero = false;  ///< A lone hero starts at the landscape's own point.
    std::vector<Handle<Transform>> Spawns;

    /// Empty leaves it to the landscape. Logs an error when there are fewer than asked for.
    std::vector<Vector2> GetSpawns(int count) const;
};

}
