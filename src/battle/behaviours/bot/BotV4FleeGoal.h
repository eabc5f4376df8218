#pragma once

#include "battle/behaviours/bot/IBotV4Goal.h"

namespace game {

/// Runs for the retreat point: out of an encirclement, or, on crowd, from any enemy that is near.
class BotV4FleeGoal final : public IBotV4Goal {
public:
    static constexpr std::string_view CrowdName = "FleeCrowd";
    static constexpr std::string_view SurroundedName = "FleeSurrounded";

    const bool OnCrowd;

    explicit BotV4FleeGoal(bool onCrowd) : OnCrowd(onCrowd) {}

    std::string_view Name() const override { return OnCrowd ? CrowdName : SurroundedName; }
    bool TryPlan(BotV4Context& context) override;
};

}
