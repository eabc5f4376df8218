#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <functional>
#include <map>

namespace game {

class VirusLabNavMap;

/// Answers whether a point of the lab can be reached from the hero's base, with one cached answer per zone. World
/// objects ask it so that they only offer places the player can walk to.
class VirusLabRooms final : public virtual Object {
public:
    std::map<std::int32_t, bool> Availability;  ///< Zone -> reachable from the base.

    /// Over the running world controller's map, from the place where its hero returns to.
    VirusLabRooms();
    /// Over a given map and base, for a world that is put together by hand.
    VirusLabRooms(Ref<VirusLabNavMap> navMap, std::function<Vector2()> basePosition);

    /// None when no map is given and no world runs.
    VirusLabNavMap* NavMap() const;
    Vector2 BasePosition() const;

    /// Clears the cache and logs when the base lies off the walkable grid. Runs once, after the grid is built.
    void Init();
    /// Clears the cache; runs whenever a door opens.
    void Invalidate();
    bool IsAvailable(Vector2 point);

private:
    Ref<VirusLabNavMap> _navMap;
    std::function<Vector2()> _basePosition;
};

}
