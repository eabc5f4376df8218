/*
 * Compares two rewards by their SortingOrder alone, so different rewards with equal keys tie.
 */
#include "meta/rewards/RewardsSortComparer.h"

#include "meta/rewards/IReward.h"

namespace game {

int RewardsSortComparer::Compare(const IReward& x, const IReward& y) const {
    const int left = x.SortingOrder();
    const int right = y.SortingOrder();
    return left < right ? -1 : (left > right ? 1 : 0);
}

}
