#pragma once

#include "meta/rewards/resources/IIdleHoursToAmountConverter.h"

namespace game {

/// The gold that the idle chest of the current player yields in some time at its current level, scaled by the chest's
/// gold multiplier: at least 1, and 1 without a player.
class GoldIdleHoursToAmountConverter final : public IIdleHoursToAmountConverter {
public:
    int GetAmountFromHours(float hours) override { return AmountFromHours(hours); }

    static int AmountFromSeconds(float seconds);
    static int AmountFromMinutes(float minutes) { return AmountFromSeconds(minutes * 60.0f); }
    static int AmountFromHours(float hours) { return AmountFromSeconds(hours * 3600.0f); }
};

/// The blueprints that the idle chest of the current player yields in some hours, scaled by the chest's blueprint
/// multiplier: at least 1, and 1 without a player.
class BlueprintIdleHoursToAmountConverter final : public IIdleHoursToAmountConverter {
public:
    int GetAmountFromHours(float hours) override { return AmountFromHours(hours); }

    static int AmountFromHours(float hours);
};

}
