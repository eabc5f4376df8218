#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Object.h"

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

    /// The map and the base are the world controller's; the base is where the hero returns to.
    VirusLabRooms(VirusLabNavMap& navMap, std::function<Vector2()> basePosition);

    VirusLabNavMap& NavMap() const { return _navMap; }
    Vector2 BasePosition() const { return _basePosition(); }

    /// Clears the cache and logs when the base lies off the walkable grid. Runs once, after the grid is built.
    void Init();
    /// Clears the cache; runs whenever a door opens.
    void Invalidate();
    bool IsAvailable(Vector2 point);

private:
    VirusLabNavMap& _navMap;
    std::function<Vector2()> _basePosition;
};

}
