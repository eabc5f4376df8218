#pragma once

namespace game {

/// The gold that the idle chest yields in some time at its current level: at least 1.
namespace GoldIdleHoursToAmountConverter {

int AmountFromHours(float hours);

}

}
