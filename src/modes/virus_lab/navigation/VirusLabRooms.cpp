#include "modes/virus_lab/navigation/VirusLabRooms.h"

#include "engine/object/Log.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"

namespace game {

VirusLabRooms::VirusLabRooms(VirusLabNavMap& navMap, std::function<Vector2()> basePosition)
    : _navMap(navMap), _basePosition(std::move(basePosition)) {}

void VirusLabRooms::Init() {
    Availability.clear();
    if (!_navMap.IsBuilt() || !_navMap.GetNearestWalkableNode(BasePosition())) {
        Log::Error("VirusLab: base is outside navigation area, the whole map will be unavailable");
    }
}

void VirusLabRooms::Invalidate() {
    Availability.clear();
}

bool VirusLabRooms::IsAvailable(Vector2 point) {
    const std::int32_t zone = _navMap.GetZone(point);
    const auto cached = Availability.find(zone);
    if (cached != Availability.end()) {
        return cached->second;
    }
    const bool available = _navMap.IsBuilt() && _navMap.IsReachable(BasePosition(), point);
    Availability[zone] = available;
    return available;
}

}
