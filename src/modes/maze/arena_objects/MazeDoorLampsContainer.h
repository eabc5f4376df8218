#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class MazeDoorLamp;

/// A row of lamps that counts the pressed buttons of a door; a mirrored door lights it from the other end.
class MazeDoorLampsContainer final : public Component {
public:
    std::vector<Handle<MazeDoorLamp>> Lamps;
    int ActiveCount = 0;
    bool InverseOrder = false;

    void SetActiveLamps(int count);
    void SetInverseOrder(bool inverse);
};

}
