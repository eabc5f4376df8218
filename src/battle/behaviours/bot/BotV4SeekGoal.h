#pragma once

#include "battle/behaviours/bot/IBotV4Goal.h"

namespace game {

/// Walks to within half the weapon's range of the nearest enemy that can be reached.
class BotV4SeekGoal final : public IBotV4Goal {
public:
    std::string_view Name() const override { return "Seek"; }
    bool TryPlan(BotV4Context& context) override;
};

}
