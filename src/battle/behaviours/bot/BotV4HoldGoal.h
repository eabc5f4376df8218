#pragma once

#include "battle/behaviours/bot/IBotV4Goal.h"

namespace game {

/// Stands still while the hero is in a zone that the level wants held.
class BotV4HoldGoal final : public IBotV4Goal {
public:
    static constexpr float HoldRadius = 4.0f;        ///< Of a zone without a collider.
    static constexpr float MaxHoldZoneSize = 40.0f;  ///< Wider or taller zones are never held.

    std::string_view Name() const override { return "Hold"; }
    bool TryPlan(BotV4Context& context) override;
};

}
