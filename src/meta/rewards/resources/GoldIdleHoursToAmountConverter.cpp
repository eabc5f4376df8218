#include "meta/rewards/resources/GoldIdleHoursToAmountConverter.h"

#include <algorithm>

namespace game::GoldIdleHoursToAmountConverter {

int AmountFromHours(float) {
    // TODO(feature): the idle chest's gold for hours x 3600 seconds at its level, rounded half to even.
    const int yielded = 0;
    return std::max(yielded, 1);
}

}
