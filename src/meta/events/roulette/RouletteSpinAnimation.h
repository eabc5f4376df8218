#pragma once

#include "meta/rewards/ReceivedRewards.h"

#include <cstdint>

namespace game {

/// The run of the highlight round a wheel of slots, shared by the roulette and the roulette wheel: a stretch at full
/// speed, then even braking that ends exactly on the drawn slot. All zero while idle.
struct RouletteSpinAnimation {
    bool IsProcessing = false;
    float ElapsedTime = 0;
    std::int32_t SelectedIndex = 0;
    float Speed = 0;
    float SpinTime = 0;
    float StopTime = 0;
    float TotalTime = 0;
    float Acceleration = 0;
    float StartIndex = 0;
    std::int32_t StopIndex = 0;
    Ref<ReceivedRewards> ReceivedRewards;

    /// The braking rate that stops a run of that speed in that time.
    static float Braking(float speed, float stopTime) { return stopTime > 0 ? -speed / stopTime : 0.0f; }
    /// The distance covered by spinTime at full speed and stopTime of even braking.
    static float Distance(float speed, float spinTime, float stopTime);
    /// Rounds to the nearest integer, halves to the even neighbour.
    static std::int32_t RoundToEven(float value);
    /// A non-negative index into a wheel of that many positions.
    static std::int32_t Wrap(std::int32_t position, std::int32_t count);

    /// The position of the highlight at the elapsed time.
    float Position() const;
};

/// The confirmation that marks the drawn slots before their rewards show. All zero while idle.
struct RouletteConfirmAnimation {
    bool IsProcessing = false;
    float ElapsedTime = 0;
    float ConfirmTime = 0;
    std::vector<std::int32_t> RewardIndexes;
    Ref<ReceivedRewards> ReceivedRewards;
};

}
