/*
 * Judges from the counters whether the next attempt must, may or cannot give the main reward. Both
 * answers ask the drop limit first, so a spent limit overrules even the guarantee.
 */
#include "meta/events/chance/MainRewardGuarantee.h"

#include <algorithm>

namespace game {

std::int32_t MainRewardGuarantee::RemainAttempts() const {
    return std::max(0, MaxAttempts - AttemptsSinceMainReward);
}

std::int32_t MainRewardGuarantee::RemainLimit() const {
    if (!HasLimit()) {
        return UnlimitedRemain;
    }
    return std::max(0, Limit - DropsCount);
}

bool MainRewardGuarantee::IsMainRewardMustBeDropped() const {
    // The counter does not include the coming attempt: with MaxAttempts 10, nine counted attempts
    // leave 1, so the tenth is forced.
    return RemainLimit() > 0 && HasRules() && RemainAttempts() < 2;
}

bool MainRewardGuarantee::IsMainRewardCanBeDropped() const {
    if (RemainLimit() < 1) {
        return false;
    }
    return !HasRules() || AttemptsSinceMainReward >= MinAttempts;
}

std::string MainRewardGuarantee::CheckWindow(std::int32_t minAttempts, std::int32_t maxAttempts) {
    if (maxAttempts < 1) {
        return "MaxAttempts должен быть больше нуля, иначе гарантия главной награды выключена";
    }
    if (minAttempts < 0 || minAttempts >= maxAttempts) {
        return "MinAttempts должен быть в диапазоне [0, MaxAttempts)";
    }
    return {};
}

}
