#pragma once

#include "battle/units/unit/Unit.h"

namespace game {

/// The units of a list as they are now, for a walk whose actions may create and destroy units.
template <class Units>
std::vector<UnitUse> UnitSnapshot(Units&& units) {
    std::vector<UnitUse> snapshot;
    if constexpr (requires { units.size(); }) {
        snapshot.reserve(units.size());
    }
    for (const auto& unit : units) {
        snapshot.emplace_back(*unit);
    }
    return snapshot;
}

}
