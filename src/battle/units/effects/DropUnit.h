#pragma once

#include "battle/units/unit/Unit.h"

namespace game {

/// A unit that is only there to be broken for its drops.
class DropUnit final : public Unit {
public:
    using Unit::Unit;
};

}
