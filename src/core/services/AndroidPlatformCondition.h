#pragma once

#include "core/interfaces/IStaticCondition.h"

namespace game {

/// Met on the platform the game is made for, which is every platform of this build.
class AndroidPlatformCondition final : public IStaticCondition {
public:
    bool IsMet() override { return true; }
};

}
