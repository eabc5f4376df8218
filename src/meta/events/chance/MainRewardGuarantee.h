#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The guarantee window of a main reward, as the board and the shooting roulette count it: the main reward cannot
/// come in the first MinAttempts counted attempts after it last dropped, may come by chance after that, and comes for
/// certain on attempt MaxAttempts. A MaxAttempts of 0 switches the window off. A value over the model's counters; it
/// keeps no state of its own.
struct MainRewardGuarantee {
    static constexpr std::int32_t UnlimitedRemain = 99;         ///< The remaining count of an entry without a limit.
    static constexpr std::int32_t MainRewardSamplerIndex = -1;  ///< The main reward's element in a draw.

    float Weight = 0;
    std::int32_t Limit = 0;  ///< Drops a launch; 0 or less is unlimited.
    std::int32_t MinAttempts = 0;
    std::int32_t MaxAttempts = 0;
    std::int32_t AttemptsSinceMainReward = 0;
    std::int32_t DropsCount = 0;

    bool HasRules() const { return MaxAttempts > 0; }
    bool HasLimit() const { return Limit > 0; }
    /// Attempts left until the guarantee, never below 0.
    std::int32_t RemainAttempts() const;
    /// Drops left; UnlimitedRemain without a limit.
    std::int32_t RemainLimit() const;
    /// A limited main reward that has no drop left.
    bool IsCollected() const { return HasLimit() && RemainLimit() < 1; }
    /// The next attempt gives the main reward without a draw.
    bool IsMainRewardMustBeDropped() const;
    /// The main reward takes part in the next draw.
    bool IsMainRewardCanBeDropped() const;

    /// The build check of the window: empty when it is sound, else the reason in the designers' words.
    static std::string CheckWindow(std::int32_t minAttempts, std::int32_t maxAttempts);
};

}
