#pragma once

#include "core/interfaces/IStaticCondition.h"

namespace game {

/// Met in a build for players, which every build of this game is.
class ProductionBuildCondition final : public IStaticCondition {
public:
    bool IsMet() override { return true; }
};

}
