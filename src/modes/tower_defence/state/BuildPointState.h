#pragma once

#include "engine/object/Object.h"

#include <cstdint>
#include <string>

namespace game {

/// The saved level of one build point of the tower-defence arena: for a tower point the tower levels built, for an
/// equipment point the weapons bought.
class BuildPointState final : public virtual Object {
public:
    std::string PointId;     ///< The point's identifier, unique within the landscape.
    std::int32_t Level = 0;  ///< Steps completed; 0 in a new entry.
};

}
