#pragma once

#include "engine/scene/Component.h"

namespace game {

/// For the template's authors: snaps its object onto the cell of the grid above it, a reward drop onto the cell's
/// lower-left corner and anything else onto the cell's centre. The game never calls it.
class IdleMinerAlignWithTile final : public Component {
public:
    void Align();
};

}
