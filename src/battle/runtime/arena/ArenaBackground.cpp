/*
 * Hides the background sprites that would lie on an arena's floor. Init goes through the child
 * renderers, passes over those in Ignore, tests the rest against the spawn area and switches off
 * the sprite or its group. TestHide takes the same path on demand, after preparing the spawn area
 * itself.
 */
#include "battle/runtime/arena/ArenaBackground.h"

#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(ArenaBackground, Component) {
    FIELD(Skin);
    FIELD(DisableOffset);
    FIELD(Ignore);
    FIELD(UseSortingGroupForHide);
    METHOD(TestHide);
    type.Shorthand("Skin");
}

void ArenaBackground::Init(const ArenaSpawnArea& spawnArea) {
    for (const Handle<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>()) {
        if (!CollectionExtensions::Contains(Ignore, renderer) && Overlaps(*renderer, spawnArea)) {
            DisableRender(*renderer);
        }
    }
}

void ArenaBackground::TestHide() {
    const Transform& parent = *GetTransform().Parent();
    ArenaSpawnArea& spawnArea = *parent.GetComponentInChildren<ArenaSpawnArea>();
    // Comes before Init, whose corner test asks the spawn area about clearance from walls.
    spawnArea.CalculateDistanceFields(*parent.GetComponent<Landscape>());
    Init(spawnArea);
}

// Only the four corners of the world box are tested, and one on the floor is enough.
bool ArenaBackground::Overlaps(const SpriteRenderer& renderer, const ArenaSpawnArea& spawnArea) const {
    const Rect box = renderer.WorldBounds().XY();
    const Vector2 corners[] = {box.Min(), box.Max(), {box.XMax(), box.Y}, {box.X, box.YMax()}};
    return std::any_of(std::begin(corners), std::end(corners),
                       [&](Vector2 corner) { return spawnArea.IsPointInsideArea(corner, DisableOffset, false); });
}

void ArenaBackground::DisableRender(SpriteRenderer& renderer) const {
    // Without a group above it, the sprite is switched off alone.
    const Handle<SortingGroup> group = UseSortingGroupForHide ? renderer.GetComponentInParent<SortingGroup>() : nullptr;
    if (group) {
        group->SetActive(false);
    } else {
        renderer.SetActive(false);
    }
}

}
