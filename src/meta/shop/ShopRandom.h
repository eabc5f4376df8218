#pragma once

#include "engine/object/Handle.h"

namespace game {

class IRandom;

/// The random source of the shop's draws: the rotating pack, pet and triple offers and the markets. It is a sequence
/// of its own, so that what the menus draw never moves the draws of a battle. At its first draw after a start it takes
/// its seed from the state of the global source, which it reads without drawing, so a seeded run repeats exactly.
class ShopRandom final {
public:
    /// Lives until the next reset of the static state.
    static Handle<IRandom> Source();
    /// Starts the sequence again from a seed of the caller's choice.
    static void Seed(int seed);
};

}
