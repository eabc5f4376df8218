#pragma once

#include "engine/scene/Component.h"
#include "modes/maze/world/MazeAnchorType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// A marker in an arena template that names its cell, as the arena's configuration does; the game itself never reads
/// it, it only tells the author where an anchor stands.
class MazeArenaAnchor final : public Component {
public:
    std::string Id;
    std::vector<MazeAnchorType> Types;
    std::int32_t Order = 0;
};

}
