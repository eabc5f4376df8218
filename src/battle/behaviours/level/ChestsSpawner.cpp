/*
 * At its start the spawner shuffles the way points and walks through them once. Each entry of
 * Chests takes as many points as its Count asks for and supplies the template of each chest. All
 * entries share one position in the shuffled list, so no point is taken twice and earlier entries
 * are served first.
 */
#include "battle/behaviours/level/ChestsSpawner.h"

#include "battle/runtime/spawning/WayPoints.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(ChestsSpawner, Component) {
    FIELD(WayPoints).Optional();
    FIELD(Chests);
}

DESCRIBE(ChestsSpawner::IChestType) {
    FIELD(Count);
}

DESCRIBE(ChestsSpawner::SpecificChest, ChestsSpawner::IChestType) {
    FIELD(ChestTemplate);
}

DESCRIBE(ChestsSpawner::RandomChest, ChestsSpawner::IChestType) {
    FIELD(ChestTemplates);
}

Handle<SceneObject> ChestsSpawner::RandomChest::GetChestTemplate() const {
    return CollectionExtensions::GetRandom(ChestTemplates);
}

void ChestsSpawner::WhenStarted() {
    if (!WayPoints) {
        Log::Error("Failed to find way points");
        return;
    }
    std::vector<Vector2> points = WayPoints->GetPoints();
    CollectionExtensions::Shuffle(points);
    size_t next = 0;
    for (const Ref<IChestType>& type : Chests) {
        for (int placed = 0; placed < type->Count; ++placed) {
            if (next == points.size()) {
                Log::Error(Format("Not enough spawn points for all chests: {0}", points.size()));
                // This leaves only the inner loop. With 3 points and two entries of Count 2, the
                // second places one chest and then stops here.
                break;
            }
            const Vector3 position(points[next++]);
            Instantiate(type->GetChestTemplate(), position, Quaternion::Identity, GetTransform().Parent());
        }
    }
}

}
