#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A seed worked out from the game's state: the player, a level, a day.
class ISeedGetter : public virtual Object {
public:
    virtual int Seed() = 0;
};

}
