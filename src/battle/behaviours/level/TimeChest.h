#pragma once

#include "battle/behaviours/level/ChestLoot.h"
#include "battle/behaviours/level/TimedProp.h"

namespace game {

/// A chest that opens after someone has stood by it for a time.
class TimeChest : public TimedProp, public ChestLoot {
private:
    void BeginCollected() override;
    void UpdateCollected() override;
};

}
