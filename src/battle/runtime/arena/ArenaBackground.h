#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class ArenaSpawnArea;

/// The scenery around an arena. One serves floors of any outline, as it hides what would lie on them.
class ArenaBackground final : public Component {
public:
    std::string Skin;                            ///< Picks the pictures that the landscape's sprite shapes switch to.
    float DisableOffset = -0.8f;                 ///< The clearance from walls at which a corner counts as on the floor.
    std::vector<Handle<SpriteRenderer>> Ignore;  ///< Never hidden.
    bool UseSortingGroupForHide = false;         ///< Hides the whole group that a sprite belongs to.

    /// Hides the sprites that have a corner on the floor.
    void Init(const ArenaSpawnArea& spawnArea);
    /// A design aid: measures the landscape that it is a child of, and fits itself to it.
    void TestHide();

private:
    bool Overlaps(const SpriteRenderer& renderer, const ArenaSpawnArea& spawnArea) const;
    void DisableRender(SpriteRenderer& renderer) const;
};

}
