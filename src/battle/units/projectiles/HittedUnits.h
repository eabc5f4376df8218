#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <limits>

namespace game {

class Unit;

/// The units that a projectile may not hit again yet.
class HittedUnits {
public:
    static constexpr float Forever = std::numeric_limits<float>::max();

    bool Contains(Unit& unit) const;
    void Add(Unit& unit);
    void AddWithCooldown(Unit& unit, float seconds);
    void Remove(Unit& unit);
    void Clear();

private:
    OrderedMap<Handle<Unit>, float> _blockedUntil;  ///< Battle time.
};

}
