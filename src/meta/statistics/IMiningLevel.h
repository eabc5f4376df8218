#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace game {

/// What the meta-game reads of the dig-down mine's progress: the player's statistics, quests and achievements. The
/// mine's component implements it and is reached through its profile slot.
class IMiningLevel : public virtual Object {
public:
    /// The deepest level reached, 0 before the first dig.
    virtual std::int32_t Level() const = 0;
    /// Whether the mine's feature is open to the player.
    virtual bool Unlocked() const = 0;
};

}
