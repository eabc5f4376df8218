/*
 * Tells whether points can be reached from the base by asking the navigation map once for each
 * zone and remembering the answer. IsAvailable turns the point into a zone, looks in the cache and
 * runs the reachability query on a miss. Answers stay until Init or Invalidate clears them, so a
 * change of gates without Invalidate leaves old ones in use.
 */
#include "modes/virus_lab/navigation/VirusLabRooms.h"

#include "engine/object/Log.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

VirusLabRooms::VirusLabRooms() = default;

VirusLabRooms::VirusLabRooms(Ref<VirusLabNavMap> navMap, std::function<Vector2()> basePosition)
    : _navMap(std::move(navMap)), _basePosition(std::move(basePosition)) {}

// A map given to the constructor wins; otherwise the running battle is asked at each call, so no
// pointer to its map is kept here.
VirusLabNavMap* VirusLabRooms::NavMap() const {
    if (_navMap) {
        return _navMap.Get();
    }
    const Ref<VirusLabBattle>& battle = VirusLabBattle::Active;
    return battle && battle->NavMap ? battle->NavMap.Get() : nullptr;
}

Vector2 VirusLabRooms::BasePosition() const {
    if (_basePosition) {
        return _basePosition();
    }
    const Ref<VirusLabBattle>& battle = VirusLabBattle::Active;
    return battle ? battle->RespawnPosition() : Vector2::Zero;
}

void VirusLabRooms::Init() {
    Availability.clear();
    VirusLabNavMap* map = NavMap();
    if (!map || !map->IsBuilt() || !map->GetNearestWalkableNode(BasePosition())) {
        Log::Error("VirusLab: base is outside navigation area, the whole map will be unavailable");
    }
}

void VirusLabRooms::Invalidate() {
    Availability.clear();
}

bool VirusLabRooms::IsAvailable(Vector2 point) {
    VirusLabNavMap* map = NavMap();
    // Zone 0 gathers the points with no walkable node near and the case of no map. A refusal given
    // before the grid is built is stored there too, until Init drops it.
    const std::int32_t zone = map ? map->GetZone(point) : 0;
    const auto cached = Availability.find(zone);
    if (cached != Availability.end()) {
        return cached->second;
    }
    const bool available = map && map->IsBuilt() && map->IsReachable(BasePosition(), point);
    Availability[zone] = available;
    return available;
}

}
